// Placeholder: the level catalogue is being written.
