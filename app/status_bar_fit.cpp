#include "app/status_bar_fit.h"

#include <algorithm>
#include <numeric>

namespace lumoro {

QList<int> StatusPanelWidths(int available, const QList<int>& full, const QList<int>& needs,
    const QList<int>& yieldOrder, int narrowest)
{
    const int fullSum = std::accumulate(full.begin(), full.end(), 0);
    if (fullSum <= available)
        return full;
    QList<int> widths;
    for (qsizetype i = 0; i < full.size(); ++i)
        widths.append(std::min(needs.value(i), full.at(i)));
    const int needSum = std::accumulate(widths.begin(), widths.end(), 0);
    if (needSum <= available) {
        // Every text fits: the room left goes to the panels in proportion to what they lack of
        // their full width.
        const int spare = available - needSum;
        const int lacking = fullSum - needSum;
        int given = 0;
        for (qsizetype i = 0; i < widths.size(); ++i) {
            const int share = int(qint64(spare) * (full.at(i) - widths.at(i)) / lacking);
            widths[i] += share;
            given += share;
        }
        // What rounding left over goes to the last panel that lacks width.
        for (qsizetype i = widths.size() - 1; i >= 0 && given < spare; --i) {
            if (widths.at(i) < full.at(i)) {
                widths[i] += spare - given;
                given = spare;
            }
        }
        return widths;
    }
    int deficit = needSum - available;
    for (const int i : yieldOrder) {
        if (deficit <= 0)
            break;
        const int take = std::clamp(widths.value(i) - narrowest, 0, deficit);
        widths[i] -= take;
        deficit -= take;
    }
    return widths;
}

} // namespace lumoro
