#pragma once
// A power loss over one folder: once armed, what the disk would keep of the
// folder is followed through the syncs of this process and of the children
// it forks. A file's data are kept as its last sync (fsync, fdatasync) left
// them; its name only once the folder was synced after the name was made.
// Cut() puts the folder back to that state, as a power loss at that instant
// followed by a restart would find it. Files in the folder when it is armed
// count as on the disk.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vel::test {

class PowerCut {
public:
    explicit PowerCut(const QString &folder);
    ~PowerCut();
    PowerCut(const PowerCut &) = delete;
    PowerCut &operator=(const PowerCut &) = delete;

    // The power goes: every file of the folder as its last sync left it (one
    // whose name lasts but whose data were never synced is empty), every
    // name the folder's last sync did not see gone. The files named in
    // `written` keep their bytes as they are, as when the system wrote them
    // out before the loss without being asked. Afterwards the folder counts
    // as on the disk again.
    void Cut(const QStringList &written = {});

private:
    void TakeAll();
    QString folder_;
    QTemporaryDir shadow_;
};

}  // namespace vel::test
