#pragma once

#include <csignal>

#include <sys/resource.h>

/// While it lives, writing fails part of the way through, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &original);
        const rlimit tiny{8, original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
};
