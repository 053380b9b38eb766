/*
 * Turns the measured items of one flex container into lines and positions, in the order that
 * layOut fixes. Items are broken into lines by their hypothetical sizes; shareOut then settles
 * sizes along a line, sizeAcross finds its depth, placeLines spreads the lines, placeAlong and
 * alignAcross set offsets within them, and place writes the result into the library's boxes. The
 * steps hand on through `items` and `lines`, so each relies on fields filled before it. Offsets
 * are kept as if nothing were reversed until place mirrors them.
 */
#include "engine/html/boxes/flex/layout.h"

#include <cmath>

namespace engine::flex {

int FlexLayout::layOut(std::vector<litehtml::element*>& boxes) {
    items.clear();
    items.reserve(boxes.size());
    for (litehtml::element* box : boxes) {
        stop.check();
        items.push_back(measured(*box));
    }
    breakIntoLines();
    // Stops before `mainSize` and `crossSize` are settled, so a measuring run gives a width alone
    // and leaves height() unsettled.
    if (measuringOnly()) return preferredWidth;
    mainSize = frame.mainSize();
    // breakIntoLines leaves one line with no items here, while the steps below divide by a line's
    // count or take one from it. A height left to the items becomes the least that the container's
    // styles allow: a content height of at least 40 gives 40.
    if (items.empty()) {
        const int given = frame.style.row ? frame.height : frame.width;
        crossSize = given >= 0 ? given : clampedHeight(0);
        if (mainSize < 0) mainSize = clampedHeight(0);
        return 0;
    }
    // A column whose height its items decide is as tall as its longest line, so its items have
    // room to grow where `min-height` asks for more and must shrink where `max-height` allows
    // less.
    if (mainSize < 0) mainSize = clampedHeight(longestLine());
    for (Line& line : lines) {
        shareOut(line);
        sizeAcross(line);
    }
    placeLines();
    // Waits until every line has its final depth and offset: alignAcross stretches items to the
    // one and starts from the other.
    for (Line& line : lines)
        placeAlong(line);
    place();
    return preferredWidth;
}

void FlexLayout::breakIntoLines() {
    lines.clear();
    const int room = frame.mainSize() < 0 ? unbounded : frame.mainSize();
    Line line;
    double used = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const double outer = items[index].hypothetical + items[index].mainOutside();
        // An item wider than the room still gets a line, since the first of a line is never sent
        // on. With room for 300, a gap of 10 and items of 140, two take 290 and the third, which
        // would make 440, starts the next line.
        if (frame.style.wrap && index > line.first && used + frame.style.mainGap + outer > room) {
            line.end = index;
            lines.push_back(line);
            line = Line{index, index};
            used = 0;
        }
        used += (index > line.first ? frame.style.mainGap : 0) + outer;
    }
    line.end = items.size();
    lines.push_back(line);
    preferredWidth = 0;
    Pixels all = 0, widest = 0;
    // Widths of 120, 120 and 120 with gaps of 10 ask for 380 in a row that does not wrap. One that
    // wraps asks for no more than the frame's width, say 300, but never less than its widest item;
    // a column asks for its widest item alone.
    for (std::size_t index = 0; index < preferredWidths.size(); ++index) {
        all += Pixels{preferredWidths[index]} + (index > 0 ? frame.style.mainGap : 0);
        widest = std::max<Pixels>(widest, preferredWidths[index]);
    }
    if (!frame.style.row)
        preferredWidth = pixels(widest);
    else if (frame.style.wrap)
        preferredWidth = pixels(std::max(std::min<Pixels>(all, frame.width), widest));
    else
        preferredWidth = pixels(all);
}

int FlexLayout::longestLine() const {
    double longest = 0;
    for (const Line& line : lines) {
        double used = frame.style.mainGap * static_cast<double>(line.end - line.first - 1);
        for (std::size_t index = line.first; index < line.end; ++index)
            used += items[index].hypothetical + items[index].mainOutside();
        longest = std::max(longest, used);
    }
    return pixels(std::llround(longest));
}

// A percentage counts as not given, as -1 stands for an unknown size to take it of. The minimum
// wins over the maximum: a height of 50 with a least of 80 and a most of 60 gives 80.
int FlexLayout::clampedHeight(int height) const {
    const int least = specified(container, "min-height", -1, false).value_or(0);
    const int most = specified(container, "max-height", -1, false).value_or(unbounded);
    return std::max(least, std::min(height, most));
}

void FlexLayout::shareOut(const Line& line) {
    const auto gaps = frame.style.mainGap * static_cast<double>(line.end - line.first - 1);
    double hypothetical = gaps;
    for (std::size_t index = line.first; index < line.end; ++index)
        hypothetical += items[index].hypothetical + items[index].mainOutside();
    const bool growing = hypothetical < mainSize;
    for (std::size_t index = line.first; index < line.end; ++index) {
        Item& item = items[index];
        // This can only raise the item's hypothetical size, so a line that was too long stays too
        // long and `growing` still holds.
        if (hypothetical > mainSize && item.style.shrink > 0) settleNarrowest(item);
        const double factor = growing ? item.style.grow : item.style.shrink;
        // An item that its limits already moved against the line's direction keeps its
        // hypothetical size: with a base of 200 and a maximum of 150, it stays at 150 while the
        // others grow.
        item.frozen =
            factor == 0 || (growing && item.base > item.hypothetical) || (!growing && item.base < item.hypothetical);
        item.target = item.hypothetical;
    }
    const auto freeSpace = [&] {
        double used = gaps;
        for (std::size_t index = line.first; index < line.end; ++index)
            used += (items[index].frozen ? items[index].target : items[index].base) + items[index].mainOutside();
        return mainSize - used;
    };
    // Taken after the first items are frozen and before any round, since factors that add up to
    // less than one share out a part of this amount.
    const double initialFree = freeSpace();
    for (;;) {
        std::size_t unfrozen = 0;
        double factors = 0, scaled = 0;
        for (std::size_t index = line.first; index < line.end; ++index) {
            const Item& item = items[index];
            if (item.frozen) continue;
            ++unfrozen;
            factors += growing ? item.style.grow : item.style.shrink;
            scaled += item.style.shrink * item.base;
        }
        stop.check(static_cast<double>(line.end - line.first) / 20);
        if (unfrozen == 0) break;
        double free = freeSpace();
        // A single item with a growth factor of 0.5 and 100 free takes 50 and leaves the rest
        // empty.
        if (factors < 1 && std::abs(initialFree * factors) < std::abs(free)) free = initialFree * factors;
        double violation = 0;
        for (std::size_t index = line.first; index < line.end; ++index) {
            Item& item = items[index];
            if (item.frozen) continue;
            double wanted = item.base;
            // `free` is negative when shrinking, and the loss is weighted by base size: 60 too
            // many over bases of 200 and 100 with equal factors takes 40 and 20. The checks on the
            // sums keep a division by zero out.
            if (growing && factors > 0)
                wanted += free * item.style.grow / factors;
            else if (!growing && scaled > 0)
                wanted += free * item.style.shrink * item.base / scaled;
            // std::clamp needs its lower bound to be no greater than its upper one, so a minimum
            // above the maximum wins.
            const double clamped = std::clamp(wanted, static_cast<double>(item.minMain),
                                              static_cast<double>(std::max(item.minMain, item.maxMain)));
            violation += clamped - wanted;
            item.target = clamped;
        }
        for (std::size_t index = line.first; index < line.end; ++index) {
            Item& item = items[index];
            if (item.frozen) continue;
            const bool atLeast = item.target <= item.minMain, atMost = item.target >= item.maxMain;
            // A positive sum means that minimums took more than maximums gave back, so items at
            // their minimum freeze; a negative one freezes those at their maximum. At least one
            // freezes each round, which ends the loop. Three items of base 0 and equal growth in
            // 300 want 100 each; if one stops at 50, the next round gives the others 125.
            if (violation == 0 || (violation > 0 && atLeast) || (violation < 0 && atMost)) item.frozen = true;
        }
    }
}

void FlexLayout::sizeAcross(Line& line) {
    for (std::size_t index = line.first; index < line.end; ++index) {
        stop.check();
        Item& item = items[index];
        item.main = std::max(0, static_cast<int>(std::lround(item.target)));
        if (frame.style.row) {
            // An item only measured has -1 here, which no size matches, so it is laid out now. The
            // height must be read afterwards, as must the margins that outerCross adds.
            if (item.main != item.laidOut) layOutItem(item, frame.width, item.main);
            item.cross = item.box->get_position().height;
        }
        line.cross = std::max(line.cross, item.outerCross());
    }
    const int containerCross = frame.style.row ? frame.height : frame.width;
    // A lone line takes a known container size even where its items are deeper, so they are
    // aligned within the container and may overflow it.
    if (!frame.style.wrap && containerCross >= 0) line.cross = containerCross;
}

void FlexLayout::placeLines() {
    Pixels used = Pixels{frame.style.crossGap} * static_cast<Pixels>(lines.size() - 1);
    for (const Line& line : lines)
        used += line.cross;
    const int given = frame.style.row ? frame.height : frame.width;
    crossSize = given >= 0 ? given : clampedHeight(pixels(used));
    const Pixels free = frame.style.wrap ? crossSize - used : 0;
    const auto count = static_cast<Pixels>(lines.size());
    Pixels at = 0, between = frame.style.crossGap;
    // Lines that overflow are packed from the start, whatever the styles say.
    switch (free > 0 ? frame.style.lines : Align::Start) {
    case Align::Stretch:
        // The remainder goes out a pixel at a time to the first lines: 10 over three lines gives
        // 4, 3 and 3.
        for (std::size_t index = 0; index < lines.size(); ++index)
            lines[index].cross += free / count + (static_cast<Pixels>(index) < free % count ? 1 : 0);
        break;
    case Align::Start: break;
    case Align::Centre: at = free / 2; break;
    case Align::End: at = free; break;
    case Align::Between: between += count > 1 ? free / (count - 1) : 0; break;
    case Align::Around:
        at = free / count / 2;
        between += free / count;
        break;
    }
    for (Line& line : lines) {
        line.crossAt = at;
        at += line.cross + between;
    }
}

void FlexLayout::placeAlong(const Line& line) {
    const auto count = static_cast<Pixels>(line.end - line.first);
    Pixels free = mainSize - Pixels{frame.style.mainGap} * (count - 1);
    Pixels autoMargins = 0;
    for (std::size_t index = line.first; index < line.end; ++index) {
        // Uses sizes already rounded, so `free` can be slightly off zero on a full line: three
        // items sharing 200 round to 67 each and leave -1.
        free -= items[index].outerMain();
        autoMargins += (items[index].autoMainStart ? 1 : 0) + (items[index].autoMainEnd ? 1 : 0);
    }
    Pixels at = 0, between = frame.style.mainGap, margin = 0;
    // `auto` margins take positive free space before `justify` sees it: 90 free with three such
    // margins gives 30 each.
    if (free > 0 && autoMargins > 0) {
        margin = free / autoMargins;
    } else {
        Justify justify = frame.style.justify;
        // Negative space shared between items would make them overlap, so they start together or
        // overflow both ends equally.
        if (free < 0 && justify == Justify::Between) justify = Justify::Start;
        if (free < 0 && (justify == Justify::Around || justify == Justify::Evenly)) justify = Justify::Centre;
        switch (justify) {
        case Justify::Start: break;
        case Justify::Centre: at = free / 2; break;
        case Justify::End: at = free; break;
        case Justify::Between: between += count > 1 ? free / (count - 1) : 0; break;
        case Justify::Around:
            at = free / count / 2;
            between += free / count;
            break;
        // 80 free with three items gives four spaces of 20, the ends included.
        case Justify::Evenly:
            at = free / (count + 1);
            between += free / (count + 1);
            break;
        }
    }
    for (std::size_t index = line.first; index < line.end; ++index) {
        Item& item = items[index];
        at += item.autoMainStart ? margin : 0;
        item.mainAt = at;
        at += item.outerMain() + (item.autoMainEnd ? margin : 0) + between;
        alignAcross(item, line);
    }
}

void FlexLayout::alignAcross(Item& item, const Line& line) {
    if (item.stretched) {
        const int most = specified(*item.box, frame.style.row ? "max-height" : "max-width",
                                   frame.style.row ? frame.height : frame.width, !frame.style.row)
                             .value_or(unbounded);
        const int stretched = pixels(std::min<Pixels>(most, line.cross - item.crossOutside()));
        // In a row stretching changes only the height, which place writes, and never cuts an item
        // below its laid-out height. In a column it changes the width, so the content must be laid
        // out again.
        if (frame.style.row)
            item.cross = std::max(item.cross, stretched);
        else if (stretched >= 0) {
            if (stretched != item.laidOut) layOutItem(item, frame.width, stretched);
            item.cross = stretched;
        }
    }
    const Pixels free = line.cross - item.outerCross();
    Pixels offset = 0;
    // `auto` margins never push an item out before the line's start, while centre and end
    // alignment can when `free` is negative.
    if (item.autoCrossStart || item.autoCrossEnd) {
        offset = item.autoCrossStart && item.autoCrossEnd ? free / 2 : item.autoCrossStart ? free : 0;
        offset = std::max<Pixels>(0, offset);
    } else if (item.style.self == Align::Centre) {
        offset = free / 2;
    } else if (item.style.self == Align::End) {
        offset = free;
    }
    item.crossAt = line.crossAt + offset;
}

void FlexLayout::place() {
    for (Item& item : items) {
        stop.check();
        // Mirroring needs the outer size: in 300, an item of 100 at 0 moves to 200.
        const int main = pixels(frame.style.reverse ? mainSize - item.mainAt - item.outerMain() : item.mainAt);
        const int cross = pixels(frame.style.wrapReverse ? crossSize - item.crossAt - item.outerCross() : item.crossAt);
        litehtml::element& box = *item.box;
        litehtml::position& position = box.get_position();
        // The library's position is that of the content box, so the item's own left and top edges
        // are added. `throughTop` comes on top, as the item's own margins do not include it.
        position.x = (frame.style.row ? main : cross) + box.content_margins_left();
        position.y = (frame.style.row ? cross : main) + box.content_margins_top() + item.throughTop;
        if (frame.style.row)
            position.height = item.cross;
        else
            position.height = item.main;
        // Shifts the position just written, so it has to come last.
        box.apply_relative_shift(frame.width);
    }
}

} // namespace engine::flex
