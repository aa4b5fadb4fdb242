/*
 * Creates an image file, formats it, and mounts and unmounts it by running the system's
 * command-line tools. Every tool goes through run(), except the release of the loop device, and a
 * failure there is recorded in m_error. The constructor reports only through that text, so mount()
 * looks at it first. m_mountPoint is set only while the disk counts as mounted, and tells the
 * destructor whether to unmount.
 */
#include "ForeignDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {

// 32 MiB, or 33554432 bytes.
constexpr qint64 imageSize = 32 * 1024 * 1024;

} // namespace

ForeignDisk::ForeignDisk(Format format, const QString &image)
    : m_format(format)
    , m_image(image)
{
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(imageSize)) {
        m_error = QStringLiteral("cannot make the image ") + image + QStringLiteral(": ") + file.errorString();
        return;
    }
    file.close();
    if (format == Format::ExFat)
        run(QStringLiteral("mkfs.exfat"), {QStringLiteral("-L"), QStringLiteral("BACKUP"), image});
    else
        run(QStringLiteral("mkntfs"), {QStringLiteral("-F"), QStringLiteral("-Q"), QStringLiteral("-q"),
                                       QStringLiteral("-L"), QStringLiteral("BACKUP"), image});
}

ForeignDisk::~ForeignDisk()
{
    if (!m_mountPoint.isEmpty())
        unmount();
}

bool ForeignDisk::mount(const QString &mountPoint)
{
    // The text is not cleared by later successes, so after any failed step each further mount is
    // refused.
    if (!m_error.isEmpty())
        return false;
    QDir().mkpath(mountPoint);
    // The mask 022 takes write permission from group and others: 777 becomes 755.
    const QString options = QStringLiteral("uid=%1,gid=%2,umask=022").arg(::getuid()).arg(::getgid());
    if (m_format == Format::Ntfs) {
        if (!run(QStringLiteral("ntfs-3g"), {QStringLiteral("-o"), options, m_image, mountPoint}))
            return false;
    } else {
        // Run by root, the exFAT driver mounts block devices only. The loop
        // device goes as soon as the driver lets go of it.
        QString device;
        // With --show the tool prints the device it picked, such as /dev/loop0, followed by a line
        // break that is trimmed below.
        if (!run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), m_image}, &device))
            return false;
        device = device.trimmed();
        const bool mounted = run(QStringLiteral("mount.exfat-fuse"), {QStringLiteral("-o"), options, device, mountPoint});
        // Done whether or not the mount succeeded, so that a failed one leaves no loop device
        // behind.
        QProcess::execute(QStringLiteral("losetup"), {QStringLiteral("-d"), device});
        if (!mounted)
            return false;
    }
    m_mountPoint = mountPoint;
    return true;
}

bool ForeignDisk::unmount()
{
    // Cleared before umount runs, so the destructor does not try again even if this attempt fails.
    const QString mountPoint = std::exchange(m_mountPoint, QString());
    return run(QStringLiteral("umount"), {mountPoint});
}

bool ForeignDisk::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.start(program, arguments);
    // Covers a tool that is not installed, one that takes over 60 seconds, a crash and a non-zero
    // exit code; `output` is then left untouched.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_error = program + QStringLiteral(" failed (install exfat-fuse, exfatprogs, ntfs-3g and fuse3; run as "
                                           "root in a mount namespace of the test's own): ")
            + process.errorString() + QLatin1Char(' ') + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}
