# Sourced by the window scripts that weigh a screen's cost: processor time of a process,
# all its threads together, from the scheduler's own count in nanoseconds
# (/proc/PID/task/*/schedstat), finer than the clock ticks of /proc/PID/stat that a
# short pause would round away. Processor time, not wall time: a loaded machine
# lengthens neither the waits' rests nor what they cost.

# Nanoseconds the process PID has run so far (its live threads).
processor_ns() {  # pid
    local total=0 ran file
    for file in /proc/"$1"/task/*/schedstat; do
        read -r ran _ <"$file" 2>/dev/null && total=$((total + ran))
    done
    echo "$total"
}

wall_ns() { date +%s%N; }

# Percent of a core, two decimals, from processor and wall nanoseconds.
core_percent() {  # processor_ns wall_ns
    awk -v c="$1" -v w="$2" 'BEGIN { printf "%.2f", (w > 0 ? 100 * c / w : 0) }'
}

# The share of a core PID spends over SECONDS (a fraction is fine), as core_percent prints it.
processor_share() {  # pid seconds
    local cpu0 wall0 cpu1 wall1
    cpu0=$(processor_ns "$1")
    wall0=$(wall_ns)
    sleep "$2"
    cpu1=$(processor_ns "$1")
    wall1=$(wall_ns)
    core_percent $((cpu1 - cpu0)) $((wall1 - wall0))
}

# Whether a percentage (as printed above) is at most a limit.
percent_at_most() {  # value limit
    awk -v v="$1" -v l="$2" 'BEGIN { exit !(v <= l) }'
}
