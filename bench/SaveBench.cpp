// Times a save over an existing record as the cards' "Salva" and the
// planner's close make it (the old bytes kept in the rollback file and synced,
// the record written and synced, the rollback file's mark wiped), against the
// floor: a plain write of the same bytes at the same place of a file as
// large, followed by fdatasync, in the same folder. Both for the planner's
// record of 18,850 bytes and a vehicle card's of 3,635, in an archive of
// 1,000 records. A save must stay within 3 times the floor; the program exits
// with 1 when it does not. The folder is the current one, so that the disk
// measured is the one the program's folder would be on (run it there).
#include <benchmark/benchmark.h>

#include "MedianReporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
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

// The save: an archive opened, record 500 overwritten, the archive closed.
// The rollback file exists from the first save on, as beside any archive
// saved over once.
void BM_Save(benchmark::State &state) {
    const int which = int(state.range(0));
    const Record records[] = {Sample(which, 0), Sample(which, 1)};
    const QString path = Folder::Get().Path(NameOf(which));
    int variant = 0;
    for (auto _ : state) {
        ArchiveFile archive;
        archive.OpenArchivePath(path, LayoutOf(which));
        archive.WriteRecord(kRecords / 2, records[variant ^= 1]);
        archive.CloseArchive();
    }
}

// The floor: the same bytes written at the same place and synced.
void BM_PlainWriteAndSync(benchmark::State &state) {
    const int which = int(state.range(0));
    const Record records[] = {Sample(which, 0), Sample(which, 1)};
    const QByteArray path = QFile::encodeName(Folder::Get().Path(NameOf(which) + QStringLiteral(".floor")));
    const int size = LayoutOf(which).Size();
    int variant = 0;
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
        const QByteArray &bytes = records[variant ^= 1].Bytes();
        if (fd < 0 || pwrite(fd, bytes.constData(), size, off_t(kRecords / 2 - 1) * size) != size ||
            fdatasync(fd) != 0)
            state.SkipWithError("the plain write failed");
        ::close(fd);
    }
}

BENCHMARK(BM_PlainWriteAndSync)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly();
BENCHMARK(BM_Save)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly();

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Folder::Get();  // written once, before any timing
    vel::bench::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool within = !reporter.failed;
    std::printf("\nsave / plain write and fdatasync of the same bytes (allowed: %.1f)\n", kAllowedSaveOverFloor);
    for (const auto &[arg, what] : {std::pair{0, "planner record, 18,850 bytes"}, std::pair{1, "vehicle card, 3,635 bytes"}}) {
        const std::string repeats = "/" + std::to_string(arg) + "/repeats:" + std::to_string(kRepetitions);
        const double save = reporter.Time("BM_Save" + repeats);
        const double floor = reporter.Time("BM_PlainWriteAndSync" + repeats);
        if (save < 0 || floor <= 0) continue;
        const double ratio = save / floor;
        if (ratio > kAllowedSaveOverFloor) within = false;
        std::printf("  %-30s %6.3f ms / %6.3f ms = %5.2f%s\n", what, save, floor, ratio,
                    ratio > kAllowedSaveOverFloor ? "  OVER" : "  ok");
    }
    benchmark::Shutdown();
    return within ? 0 : 1;
}
