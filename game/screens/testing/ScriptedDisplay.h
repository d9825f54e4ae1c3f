#pragma once
// A display of its own for a window test that needs a screen of a given size: an X server
// with one screen of that size, started before the game opens its window and stopped when
// the test ends. The game's window then gets the size it asks for, where the shared test
// display would shrink it to its own largest mode.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace scripted {

class OwnDisplay {
public:
    OwnDisplay(int width, int height) {
        int ready[2];
        if (pipe(ready) != 0) return;
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const std::string fd = std::to_string(ready[1]);
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // The server writes its display number once it takes connections.
        char number[16] = {};
        std::size_t got = 0;
        while (pid_ > 0 && got + 1 < sizeof number) {
            const ssize_t n = read(ready[0], number + got, sizeof number - 1 - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
            if (number[got - 1] == '\n') break;
        }
        close(ready[0]);
        if (got == 0 || number[0] < '0' || number[0] > '9') return;
        name_ = ":" + std::string(number, number + got - (number[got - 1] == '\n' ? 1 : 0));
        if (const char* before = std::getenv("DISPLAY")) previous_ = before;
        setenv("DISPLAY", name_.c_str(), 1);
    }
    ~OwnDisplay() {
        if (!previous_.empty()) setenv("DISPLAY", previous_.c_str(), 1);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    // The display's name (":12"), empty when the server did not start.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string previous_;
};

}  // namespace scripted
