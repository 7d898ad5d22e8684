#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <map>
#include <set>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextBlock.h"
#include "play/LevelFixture.h"
#include "play/rings/CellFace.h"

namespace lumarix {
namespace {

/// Tries texts on one label of the real level screen, each of them once.
class Fitting {
public:
    explicit Fitting(Label& label) : label(label) {}

    void Expect(const std::string& text, const std::filesystem::path& level) {
        if (!tried.insert(text).second) return;
        for (const auto& [marker, extension] : {std::pair{kImageMarker, ".jpg"}, {kSoundMarker, ".mp3"}}) {
            if (!text.starts_with(marker)) continue;
            tried.erase(text);  // every level has its own copy of the file
            EXPECT_TRUE(exists(level.parent_path() / (text.substr(marker.size()) + extension))) << text << level;
            return;
        }
        label.SetText(text);
        EXPECT_TRUE(label.Fits()) << text << " in " << level.filename();
    }

private:
    Label& label;
    std::set<std::string> tried;
};

/// What a player skims a cell by: its letters and digits, without case, accents, phrase marks or brackets.
std::string Reading(const std::string& text) {
    static const QRegularExpression brackets(R"(\(.*?\))");
    const QString folded =
        QString::fromStdString(text).remove(brackets).normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString reading;
    for (const QChar letter : folded) {
        if (letter.isLetterOrNumber()) {
            reading += letter;
        } else if (!letter.isMark() && letter.category() != QChar::Other_Format && !reading.endsWith(' ')) {
            reading += ' ';
        }
    }
    return reading.trimmed().toStdString();
}

/// Every level file that the cloud serves, in every language, with its path.
std::vector<std::pair<std::filesystem::path, Task>> ShippedTasks() {
    std::vector<std::pair<std::filesystem::path, Task>> tasks;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(Resources::Folder().parent_path() / "content" / "Tasks")) {
        if (file.path().extension() == ".json") tasks.emplace_back(file, Task::FromJson(ReadFile(file).value()));
    }
    return tasks;
}

bool IsMedium(const std::string& cell) { return cell.starts_with(kImageMarker) || cell.starts_with(kSoundMarker); }

/// How far out of the room inside its cell's rim the text of a cell reaches: 1 on the rim, less inside it.
double ReachTowardsRim(const CarouselItem& cell, const Label& text) {
    const Node& disc = cell.Root();
    const double diameter = disc.Size().x;
    const Vec2 middle = disc.LowerLeft() + disc.Size() / 2 + Vec2{0, CellFace::kRimRise * diameter};
    constexpr double kRounding = 0.5;
    const double margin = CellFace::kRimMargin - kRounding;
    const Vec2 room = CellFace::kRimHalfSize * diameter - Vec2{margin, margin};
    double reach = 0;
    for (const auto& [lower, upper] : text.InkBoxes())
        for (const Vec2 corner : {lower, upper, Vec2{lower.x, upper.y}, Vec2{upper.x, lower.y}}) {
            const Vec2 away = disc.ToLocal(text.ToWorld(corner)) - middle;
            reach = std::max(reach, std::hypot(away.x / room.x, away.y / room.y));
        }
    return reach;
}

std::vector<std::string> Texts(std::vector<std::string> values) {
    std::erase_if(values, IsMedium);
    return values;
}

/// Every text of a ring keeps clear of its cell's rim, and none is drawn below the floor of the size that most of the
/// ring's texts get.
void ExpectEvenAndInside(CarouselControl& ring, bool isInner, const std::vector<std::string>& values,
                         const std::string& level) {
    if (values.empty()) return;
    ring.Init(values, TaskType::Text, {}, isInner);
    std::vector<double> sizes;
    for (const auto& cell : ring.CarouselItems) sizes.push_back(cell->TextSize().value_or(0));
    std::ranges::sort(sizes);
    const double most = sizes[sizes.size() / 2];
    for (const auto& cell : ring.CarouselItems) {
        const Label& text = cell->Find("description");
        EXPECT_TRUE(text.Fits()) << text.Text() << " in " << level;
        EXPECT_LE(ReachTowardsRim(*cell, text), 1) << text.Text() << " in " << level;
        EXPECT_GE(text.FontSize(), TextBlock::kShrinkFloor * most - 0.01) << text.Text() << " in " << level;
    }
}

using ShippedLevels = LevelFixture;

TEST_F(ShippedLevels, EveryLevelInEveryLanguageIsPlayableAndFitsTheScreen) {
    Open(RecordAfter(3));
    Fitting question(Logic().Find("questionTXT"));
    Fitting title(Inner().FirstItem->Find("description"));
    Fitting answer(Outer().FirstItem->Find("description"));

    int files = 0;
    const std::vector<std::pair<std::filesystem::path, Task>> tasks = ShippedTasks();
    for (const auto& [file, task] : tasks) {
        ++files;
        EXPECT_EQ(task.FindDefect(), "") << file;
        question.Expect(task.Question, file);
        for (const QuestionItem& item : task.QuestionItemArray) {
            title.Expect(item.Title, file);
            answer.Expect(item.Answer, file);
        }
    }
    // The rings are laid out anew for each level, which replaces the cells that the texts were tried on above.
    for (const auto& [file, task] : tasks) {
        std::vector<std::string> titles;
        std::vector<std::string> answers;
        for (const QuestionItem& item : task.QuestionItemArray) {
            titles.push_back(item.Title);
            answers.push_back(item.Answer);
        }
        ExpectEvenAndInside(Inner(), true, Texts(titles), file.filename().string());
        ExpectEvenAndInside(Outer(), false, Texts(answers), file.filename().string());
    }
    EXPECT_GT(files, 0);
}

TEST_F(ShippedLevels, NoTwoCellsOfARingReadAlike) {
    EXPECT_EQ(Reading("Λίρα (£)"), Reading("λιρα"));
    EXPECT_NE(Reading("Liră sterlină"), Reading("Liră"));
    for (const auto& [file, task] : ShippedTasks()) {
        std::map<std::string, std::string> titles, answers;
        for (const QuestionItem& item : task.QuestionItemArray) {
            for (const auto& [ring, cell] : {std::pair{&titles, &item.Title}, {&answers, &item.Answer}}) {
                if (IsMedium(*cell)) continue;
                const auto [first, isNew] = ring->emplace(Reading(*cell), *cell);
                EXPECT_TRUE(isNew) << *cell << " reads as " << first->second << " in " << file.filename();
            }
        }
    }
}

}  // namespace
}  // namespace lumarix
