// Writes the kit's pictures and icons into the folder named on the command
// line; the font folder may follow it.
#include <exception>
#include <iostream>

#include "kit.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: kitart <outdir> [fontdir]\n";
        return 2;
    }
    try {
        const kitart::Fonts fonts(argc == 3 ? argv[2] : QB_FONT_DIR);
        if (!kitart::WriteKitArt(kitart::KitArt(fonts), fonts, argv[1])) {
            std::cerr << "kitart: cannot write the art into " << argv[1] << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "kitart: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
