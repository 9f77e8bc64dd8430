#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace carousel {

/// Mutes standard error while it lives. System libraries complain there about every display and
/// sound card that they try in vain, and that is where our log goes.
class QuietStandardError {
public:
    QuietStandardError() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

} // namespace carousel
