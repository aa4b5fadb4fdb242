// Draws the program's pictures into the folder given as the first argument,
// then touches the stamp file given as the second.

#include "Artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Should two of these lists name the same file, the picture of the later list is saved over the
// earlier one.
QList<Artwork::Picture> allPictures()
{
    QList<Artwork::Picture> pictures;
    pictures += Artwork::corePictures();
    pictures += Artwork::mainWindowPictures();
    pictures += Artwork::builtInApplicationPictures();
    pictures += Artwork::windowsPictures();
    pictures += Artwork::themeIcons();
    pictures += Artwork::hudPictures();
    pictures += Artwork::destinationKindPictures();
    pictures += Artwork::actionBarPictures();
    pictures += Artwork::stepGuidePictures();
    pictures += Artwork::copyEnginePictures();
    return pictures;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER STAMP_FILE\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QList<Artwork::Picture> pictures = allPictures();
    for (const Artwork::Picture &picture : pictures) {
        const QString path = folder.filePath(picture.fileName);
        // The folder is made for each picture because a file name may carry subfolders of its own;
        // mkpath also succeeds when the folder exists. If it fails, the picture is not drawn at
        // all.
        if (!QDir().mkpath(QFileInfo(path).path()) || !picture.draw().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // The stamp comes last, so a picture that cannot be written leaves it untouched. Opening it is
    // enough: nothing is written into it.
    QFile stamp(QString::fromLocal8Bit(argv[2]));
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
