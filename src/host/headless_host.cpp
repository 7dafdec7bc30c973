// Placeholder: the hosts are being written.
