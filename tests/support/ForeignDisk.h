#pragma once

#include <QString>

// A small disk image formatted for other systems, mounted through its FUSE
// driver as a desktop mounts a USB disk (owner and umask given, as the file
// system keeps none of its own). Mounting needs root and a mount namespace of
// the test's own (tests/support/in-own-mounts); loop devices are released
// when the disk is unmounted.
class ForeignDisk
{
public:
    enum class Format { ExFat, Ntfs };

    // Makes the image `image` and formats it; error() says what failed.
    ForeignDisk(Format format, const QString &image);
    ~ForeignDisk();

    ForeignDisk(const ForeignDisk &) = delete;
    ForeignDisk &operator=(const ForeignDisk &) = delete;

    // Mounts the disk on `mountPoint` (made when missing); false with error() set.
    bool mount(const QString &mountPoint);
    // Unmounts it, leaving the empty mount-point folder.
    bool unmount();
    QString error() const { return m_error; }

private:
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr);

    Format m_format;
    QString m_image;
    QString m_mountPoint;
    QString m_error;
};
