// The browser's sub-process program: hands its process to the browser layer with the
// same application object as the game, and exits with the layer's code.
#include "render/BrowserApp.h"
#include "browser/BrowserLibrary.h"

int main(int argc, char** argv) {
    browser::RefPtr<browserApp> app = browser::makeRef<browserApp>();
    return browser::executeProcess({argc, argv}, app);
}
