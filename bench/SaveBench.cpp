// Times a save as the cards' "Salva" and the planner's close make it (the
// write's mark in the folder's rollback file and synced, the record written
// and synced, the mark wiped), against the floor: a plain write of the same
// bytes at the same place of a file as large, followed by fdatasync, in the
// same folder. A save over an existing record and a new record appended, both
// for the planner's record of 18,850 bytes and a vehicle card's of 3,635, in
// an archive of 1,000 records. A save must stay within 3 times the floor; the
// program exits with 1 when it does not. The folder is the current one, so that the disk
// measured is the one the program's folder would be on (run it there).
#include <benchmark/benchmark.h>

#include "MedianReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

#include "common/ArchiveFile.h"
#include "common/ProgramFolder.h"
#include "common/Records.h"

namespace {

using namespace vel;

constexpr double kAllowedSaveOverFloor = 3.0;
constexpr int kRecords = 1000;
constexpr int kRepetitions = 5;

const RecordLayout &LayoutOf(int which) { return which == 0 ? PlannerRecord : VehicleRecord; }
QString NameOf(int which) { return which == 0 ? QStringLiteral("planner.pln") : QStringLiteral("Flotta_Automezzi.pro"); }

// Two records that alternate, so every save changes the bytes it writes.
Record Sample(int which, int variant) {
    Record r(LayoutOf(which));
    const QString text = variant ? QStringLiteral("Rossi Mario 333 1234567") : QStringLiteral("Bianchi Giulia");
    for (const FieldDef &f : LayoutOf(which).Fields())
        for (int i = 0; i < f.repeat; ++i) r.SetText(f.name, text, i);
    return r;
}

class Folder {
public:
    static Folder &Get() {
        static Folder folder;
        return folder;
    }
    QString Path(const QString &name) const { return dir_.filePath(name); }

private:
    Folder() : dir_(QDir::currentPath() + QStringLiteral("/velmora-save-bench-XXXXXX")) {
        SetProgramFolder(dir_.path() + QLatin1Char('/'));
        for (int which : {0, 1}) {
            QByteArray bytes;
            for (int i = 0; i < kRecords; ++i) bytes += Sample(which, i % 2).Bytes();
            for (const QString &name : {NameOf(which), NameOf(which) + QStringLiteral(".floor")}) {
                QFile file(Path(name));
                file.open(QIODevice::WriteOnly);
                file.write(bytes);
                file.close();
            }
        }
        sync();
    }
    QTemporaryDir dir_;
};

// The save: an archive opened, record 500 overwritten (or a record
// appended), the archive closed. The rollback file exists from the first
// save on, as in any folder saved in once.
void Save(int which, const Record &record, bool append) {
    ArchiveFile archive;
    archive.OpenArchivePath(Folder::Get().Path(NameOf(which)), LayoutOf(which));
    if (append)
        archive.AppendRecord(record);
    else
        archive.WriteRecord(kRecords / 2, record);
    archive.CloseArchive();
}

// The floor: the same bytes written at the same place of a file as large
// (or after its end), and synced.
bool PlainWriteAndSync(int which, const Record &record, bool append) {
    const QByteArray path = QFile::encodeName(Folder::Get().Path(NameOf(which) + QStringLiteral(".floor")));
    const int size = LayoutOf(which).Size();
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    const off_t at = append ? lseek(fd, 0, SEEK_END) : off_t(kRecords / 2 - 1) * size;
    const bool written =
        fd >= 0 && pwrite(fd, record.Bytes().constData(), size, at) == size && fdatasync(fd) == 0;
    if (fd >= 0) ::close(fd);
    return written;
}

// Arguments: which record (0 planner, 1 vehicle), and 1 for an append.
void BM_Save(benchmark::State &state) {
    const int which = int(state.range(0));
    const Record records[] = {Sample(which, 0), Sample(which, 1)};
    int variant = 0;
    for (auto _ : state) Save(which, records[variant ^= 1], state.range(1) != 0);
}

void BM_PlainWriteAndSync(benchmark::State &state) {
    const int which = int(state.range(0));
    const Record records[] = {Sample(which, 0), Sample(which, 1)};
    int variant = 0;
    for (auto _ : state)
        if (!PlainWriteAndSync(which, records[variant ^= 1], state.range(1) != 0))
            state.SkipWithError("the plain write failed");
}

BENCHMARK(BM_PlainWriteAndSync)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly();
BENCHMARK(BM_Save)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly();

// The ratio side by side: a save and a plain write taken in turn, so that
// both meet the disk in the same state (a virtual disk's syncs vary from one
// second to the next more than the two differ); the medians of each.
double PairedRatio(int which, bool append, double &saveMs, double &floorMs) {
    constexpr int kPairs = 1000;
    const Record records[] = {Sample(which, 0), Sample(which, 1)};
    std::vector<double> saves, floors;
    QElapsedTimer timer;
    for (int i = 0; i < kPairs; ++i) {
        timer.start();
        Save(which, records[i % 2], append);
        saves.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        PlainWriteAndSync(which, records[i % 2], append);
        floors.push_back(timer.nsecsElapsed() / 1e6);
    }
    const auto median = [](std::vector<double> &v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    saveMs = median(saves);
    floorMs = median(floors);
    return saveMs / floorMs;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Folder::Get();  // written once, before any timing
    vel::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool within = !reporter.failed;
    std::printf("\nsave / plain write and fdatasync of the same bytes, taken in turn, medians of 1,000 each "
                "(allowed: %.1f)\n",
                kAllowedSaveOverFloor);
    const struct {
        int which;
        bool append;
        const char *what;
    } kinds[] = {{0, false, "planner record, 18,850 bytes"},
                 {1, false, "vehicle card, 3,635 bytes"},
                 {0, true, "planner record appended"},
                 {1, true, "vehicle card appended"}};
    for (const auto &[which, append, what] : kinds) {
        double save = 0, floor = 0;
        const double ratio = PairedRatio(which, append, save, floor);
        if (ratio > kAllowedSaveOverFloor) within = false;
        std::printf("  %-30s %6.3f ms / %6.3f ms = %5.2f%s\n", what, save, floor, ratio,
                    ratio > kAllowedSaveOverFloor ? "  OVER" : "  ok");
    }
    benchmark::Shutdown();
    return within ? 0 : 1;
}
