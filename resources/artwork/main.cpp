// Draws the program's pictures into the folder given as the only argument.

#include "Artwork.h"

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool saved = Artwork::blueGradientFinder().save(folder.filePath("BlueGradientFinder.png"))
        && Artwork::wallLight().save(folder.filePath("walllight.png"));
    if (!saved) {
        std::fprintf(stderr, "cannot write the pictures to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
