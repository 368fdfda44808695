// A full disk for a test: while a DISK_FULL_AFTER lives, the host stores
// files only up to a size and a longer write comes out short, as it does
// on a full disk.
#pragma once

#include <csignal>

#include <sys/resource.h>

class DISK_FULL_AFTER {
public:
    explicit DISK_FULL_AFTER(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_limit_);
        rlimit small_limit = old_limit_;
        small_limit.rlim_cur = bytes;
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        set_ = setrlimit(RLIMIT_FSIZE, &small_limit) == 0;
    }
    ~DISK_FULL_AFTER()
    {
        setrlimit(RLIMIT_FSIZE, &old_limit_);
        std::signal(SIGXFSZ, old_handler_);
    }
    DISK_FULL_AFTER(const DISK_FULL_AFTER&) = delete;
    DISK_FULL_AFTER& operator=(const DISK_FULL_AFTER&) = delete;

    /// Whether the limit is in place.
    bool Set() const { return set_; }

private:
    rlimit old_limit_{};
    void (*old_handler_)(int) = nullptr;
    bool set_ = false;
};
