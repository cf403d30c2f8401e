/*
 * Shows a numbered span of the trace tape's lines, from intFirst up to but not including intEnd,
 * as rows of a list. data() maps row r to tape line intFirst + r and reads it relative to the
 * tape's current first line. Follow() moves the span to the tape's current span and reports the
 * change to views as removed top rows and inserted bottom rows, or as a reset when none of the old
 * rows remain.
 */
#include "windows/clsTapeRows.h"

#include "clsTape.h"

namespace orvane {

clsTapeRows::clsTapeRows(const clsTape& lines, QObject* parent)
    : QAbstractListModel(parent), tape(lines), intFirst(lines.first()), intEnd(lines.total()) {}

int clsTapeRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(intEnd - intFirst);
}

QVariant clsTapeRows::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const int64_t intLine = intFirst + index.row();
    // A row the tape has dropped, or one past its end, reads as an empty string rather than as a
    // line the tape no longer holds.
    if (intLine < tape.first() || intLine >= tape.total()) return QString();
    return QString::fromLatin1(tape.line(static_cast<size_t>(intLine - tape.first())));
}

bool clsTapeRows::behind() const {
    return tape.first() != intFirst || tape.total() != intEnd;
}

void clsTapeRows::Follow() {
    const int64_t intNewFirst = tape.first();
    const int64_t intNewEnd = tape.total();
    // With the span at 10 to 20 and the tape now at 25 to 40, no row is left to keep. A first line
    // below the old one means the numbering went back, so the rows are rebuilt too.
    if (intNewFirst > intEnd || intNewFirst < intFirst) {
        // Lines came and went that were never shown (the tape ran on by more lines than it
        // keeps): start afresh.
        beginResetModel();
        intFirst = intNewFirst;
        intEnd = intNewEnd;
        endResetModel();
        return;
    }
    if (intNewFirst > intFirst) {
        // With the span at 10 to 20 and the tape now at 13 to 25, rows 0 to 2 go; rowCount is then
        // 7, so rows 7 to 11 come in below.
        beginRemoveRows({}, 0, static_cast<int>(intNewFirst - intFirst - 1));
        intFirst = intNewFirst;
        endRemoveRows();
    }
    if (intNewEnd > intEnd) {
        const int intRows = rowCount();
        beginInsertRows({}, intRows, intRows + static_cast<int>(intNewEnd - intEnd) - 1);
        intEnd = intNewEnd;
        endInsertRows();
    }
}

}  // namespace orvane
