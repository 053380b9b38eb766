#pragma once

#include "engine/layer.h"

namespace engine {

class TableCell : public Node {
public:
    int row() const { return rowIndex; }

private:
    friend class TableView;
    int rowIndex = 0;
};

class TableView;

// Fills a table and hears what happens to it.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int countRows() = 0;
    // The same for every row.
    virtual Size rowSize() = 0;
    // A cell from TableView::takeSpareCell, refilled, or a new one.
    virtual Handle<TableCell> cellForRow(TableView& table, int row) = 0;
    virtual void cellTouched(TableCell& cell) = 0;
    virtual void tableScrolled() {}
    virtual void tableZoomed() {}
};

// A column of rows from the top down that scrolls by dragging, placed by its lower-left corner. Only rows in view
// have cells. It asks for the first of them when it is made.
class TableView : public Layer {
public:
    TableView(TableSource& source, Size viewSize, Swallow swallow);

    // A cell that has scrolled out of view, or null.
    Handle<TableCell> takeSpareCell();

    bool init() override;
    std::optional<Polygon> clipShape() const override;

private:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void layOutRows();

    TableSource& source;
    std::vector<Handle<TableCell>> cells;
    std::vector<Handle<TableCell>> spareCells;
    float scrolled = 0;
    bool dragging = false;
};

} // namespace engine
