#include "gameplay/board/GameBoard.h"

#include "gameplay/popups/LevelPopup.h"

namespace carousel {
namespace {

/// What a level that uses every line is shrunk to, so that it fits above the storage strip.
constexpr float kTallLevelScale = 0.85f;

/// Where a new bag waits for its first frame, in world units.
constexpr Vec2 kOutOfSight{10'000, 10'000};

/// Twice what a belt on every cell can queue. Only a level on which bags pile up inside each other,
/// such as a loop ridden in no time at all, ever gets there.
constexpr std::size_t kMostBags = 200;

/// Hides the empty rows at both ends of `count` rows, which are lines or columns.
void TrimEnds(int count, const std::function<bool(int)>& isEmpty,
              const std::function<void(int)>& hide) {
    int first = 0;
    for (; first < count && isEmpty(first); ++first)
        hide(first);
    for (int last = count - 1; last > first && isEmpty(last); --last)
        hide(last);
}

} // namespace

void GameBoard::Start() {
    mGame.gameBoard = this;
    mData.SaveLevel.Subscribe(lifetime, [this] { SaveLevel(); });
    mGame.ClearGame.Subscribe(lifetime, [this] { Clear(); });
    mGame.Pause.Set(true);

    GenerateBoard();
    pathConveyor.emplace(cells2d);
    mGame.RestartGame.Subscribe(lifetime, [this] { Restart(); });
    LoadLevel();
    mData.CurrentLevel.SubscribeToChanges(lifetime, [this](int) {
        mGame.RestartGame.Execute();
        mGame.Pause.Set(false);
    });

    EveryFrame(FramePhase::LateUpdate, [this] { SortItems(); });
    Run(lifetime, OpenStartPopup());
}

Task GameBoard::OpenStartPopup() {
    co_await NextFrame();
    mPopup.Open<LevelPopup>(false);
}

void GameBoard::GenerateBoard() {
    for (int line = 0; line < countLines; ++line) {
        std::vector<Cell*>& row = cells2d.emplace_back();
        for (int column = 0; column < countColumns; ++column) {
            Cell& cell = mPool.Spawn<Cell>(node);
            cell.SetId(line * countColumns + column);
            cell.GetNode().SetLocalPosition({});
            cells.push_back(&cell);
            row.push_back(&cell);
        }
    }
    mealsContent.SetAsLastSibling();
}

void GameBoard::LoadLevel() {
    HideEmptyBorder(false);
    const Level& level = mData.GetCurrentLevel();
    mAnalytics.AddAttempt(level.ID);
    mAnalytics.LevelStartEvent(level.ID);

    for (const CellValue& entry : level.cells)
        cells.at(entry.id)->CreateItem(entry.cT);

    // Placing has paired the teleports in the order of their cells; the level knows better.
    const auto cellsOf = [this](const std::vector<int>& ids) {
        std::vector<Cell*> listed;
        for (const int id : ids)
            listed.push_back(cells.at(id));
        return listed;
    };
    pathConveyor->portalsIn = cellsOf(level.portalInId);
    pathConveyor->portalsOut = cellsOf(level.portalOutId);

    HideEmptyBorder(true);
    Run(lifetime, ScaleBoard());
}

void GameBoard::SaveLevel() {
    Level& level = mData.GetCurrentLevel();
    level.cells.clear();
    for (const Cell* cell : cells) {
        if (cell->Item())
            level.cells.push_back({cell->ID(), cell->GetConveyorType()});
    }

    const auto idsOf = [](const std::vector<Cell*>& listed) {
        std::vector<int> ids;
        for (const Cell* cell : listed)
            ids.push_back(cell->ID());
        return ids;
    };
    level.portalInId = idsOf(pathConveyor->portalsIn);
    level.portalOutId = idsOf(pathConveyor->portalsOut);
}

void GameBoard::Clear() {
    ClearMeals();
    for (Cell* cell : cells)
        cell->CreateItem(ConveyorType::None);
}

void GameBoard::ClearMeals() {
    launches.Clear();
    for (std::vector<BagItem*>* bags : {&items, &waitingItems}) {
        for (BagItem* bag : std::exchange(*bags, {}))
            mPool.Despawn(*bag);
    }
}

void GameBoard::Restart() {
    Clear();
    LoadLevel();
}

void GameBoard::HideEmptyBorder(bool value) {
    if (value && mData.GameState.Value()) {
        TrimEnds(countLines, std::bind_front(&GameBoard::IsLineEmpty, this),
                 std::bind_front(&GameBoard::HideLine, this));
        TrimEnds(countColumns, std::bind_front(&GameBoard::IsColumnEmpty, this),
                 std::bind_front(&GameBoard::HideColumn, this));
        return;
    }
    currentCountLines = countLines;
    gridLayoutGroup.SetColumnCount(countColumns);
    for (Cell* cell : cells)
        cell->GetNode().SetActive(true);
}

void GameBoard::HideLine(int idLine) {
    for (Cell* cell : cells2d.at(idLine))
        cell->GetNode().SetActive(false);
    --currentCountLines;
}

void GameBoard::HideColumn(int idColumn) {
    for (const std::vector<Cell*>& row : cells2d)
        row.at(idColumn)->GetNode().SetActive(false);
    gridLayoutGroup.SetColumnCount(gridLayoutGroup.ColumnCount() - 1);
}

bool GameBoard::IsLineEmpty(int line) const {
    return std::ranges::none_of(cells2d[line], &Cell::Item);
}

bool GameBoard::IsColumnEmpty(int column) const {
    return std::ranges::none_of(cells2d, [column](const auto& row) { return row[column]->Item(); });
}

Task GameBoard::ScaleBoard() {
    const bool tall = mData.GameState.Value() && currentCountLines == countLines;
    node.SetLocalScale(Uniform(tall ? kTallLevelScale : 1));

    // A piece that is new from its template sets its own width when it starts.
    co_await NextFrame();
    for (const Cell* cell : cells) {
        if (cell->Item())
            cell->Item()->SetScale(node.LocalScale().x);
    }
}

void GameBoard::CreateItem(Node& cellTranform) {
    Cell* cell = cellTranform.Get<Cell>();
    if (!cell)
        return;
    BagItem& bagItem = mPool.Spawn<BagItem>(mealsContent);
    bagItem.GetNode().SetPosition(kOutOfSight);
    waitingItems.push_back(&bagItem);
    Run(launches, LaunchItem(bagItem, *cell));
}

Task GameBoard::LaunchItem(BagItem& bagItem, Cell& cell) {
    co_await NextFrame();
    std::erase(waitingItems, &bagItem);
    items.push_back(&bagItem);

    bagItem.SetScale(node.LocalScale().x);
    bagItem.StartMove(*pathConveyor, cell);
    bagItem.SetValue(random.Below(mData.GetCurrentLevel().CountTypesItems));
    bagItem.OnClick.Clear();
    bagItem.OnClick.Subscribe(lifetime, [this, &bagItem] { ItemClick(bagItem); });
    mGame.AddItem.Execute(bagItem);
}

void GameBoard::ItemClick(BagItem& bagItem) {
    mGame.ItemClickCommand.Execute(bagItem);
    if (orders.SetItem(bagItem)) {
        std::erase(items, &bagItem);
        inventory.RemoveItem(bagItem);
    } else if (inventory.IsClearSlot(bagItem)) {
        std::erase(items, &bagItem);
        inventory.SetItem(bagItem);
    }
}

bool GameBoard::IsOverloaded() const {
    return items.size() + waitingItems.size() >= kMostBags;
}

void GameBoard::SortItems() {
    // Lower bags cover higher ones. Those in flight are not listed, and so end up above them all.
    const auto height = [](const BagItem* bag) { return bag->GetNode().Position().y; };
    if (!std::ranges::is_sorted(items, std::greater(), height))
        std::ranges::stable_sort(items, std::greater(), height);
    for (int i = 0; i < std::ssize(items); ++i)
        items[i]->GetNode().SetSiblingIndex(i);
}

} // namespace carousel
