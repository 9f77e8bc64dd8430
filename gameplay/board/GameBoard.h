#pragma once

#include "core/analytics/MAnalytics.h"
#include "engine/base/Random.h"
#include "engine/scene/GridLayout.h"
#include "gameplay/bags/BagItem.h"
#include "gameplay/passengers/Orders.h"
#include "gameplay/storage/Inventory.h"

namespace carousel {

/// The playing field. It loads levels into its grid of cells and saves them from it, puts new bags
/// on the belt, and decides where a tapped bag goes.
class GameBoard final : public Component {
public:
    /// `mealsContent` holds the riding bags, outside the board. Each is given the board's scale.
    GameBoard(Node& node, GridLayout& gridLayoutGroup, Node& mealsContent)
        : Component(node), gridLayoutGroup(gridLayoutGroup), mealsContent(mealsContent) {}

    void GenerateBoard();
    /// Expects an empty board. Every load counts as an attempt at the level.
    void LoadLevel();
    /// Writes the pieces and the teleport pairs into the current level.
    void SaveLevel();
    void Clear();
    void ClearMeals();
    void Restart();

    /// In play, true hides the empty lines and columns round the level. Otherwise all are shown.
    void HideEmptyBorder(bool value);
    void HideLine(int idLine);
    void HideColumn(int idColumn);

    /// Starts a new bag on that cell, one frame from now.
    void CreateItem(Node& cellTranform);
    /// Sends a tapped bag to a passenger who wants it, or else into the storage strip.
    void ItemClick(BagItem& bagItem);

    /// The bags that are riding the belt.
    const std::vector<BagItem*>& Items() const { return items; }
    bool IsOverloaded() const;

    const std::vector<Cell*>& Cells() const { return cells; }
    int countCells() const { return countColumns * countLines; }
    /// There from the board's start on.
    const PathConveyor& Routing() const { return *pathConveyor; }

private:
    void Start() override;
    Task OpenStartPopup();
    Task ScaleBoard();
    Task LaunchItem(BagItem& bagItem, Cell& cell);
    bool IsLineEmpty(int line) const;
    bool IsColumnEmpty(int column) const;
    void SortItems();

    Inventory& inventory = Inject<Inventory>();
    Orders& orders = Inject<Orders>();
    MPool& mPool = Inject<MPool>();
    MGame& mGame = Inject<MGame>();
    MData& mData = Inject<MData>();
    MPopup& mPopup = Inject<MPopup>();
    MAnalytics& mAnalytics = Inject<MAnalytics>();
    Random& random = Inject<Random>();

    int countColumns = kBoardColumns;
    int countLines = kBoardLines;
    int currentCountLines = kBoardLines;
    GridLayout& gridLayoutGroup;
    Node& mealsContent;
    std::vector<Cell*> cells;
    CellGrid cells2d;
    std::optional<PathConveyor> pathConveyor;

    std::vector<BagItem*> items;
    /// Bags that have been spawned and are waiting their one frame, and the tasks that wait.
    std::vector<BagItem*> waitingItems;
    CancellationSource launches;
};

} // namespace carousel
