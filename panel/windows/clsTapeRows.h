// The trace tape as a list model: row r is a line of the tape, the oldest kept line at the top.
// The model follows the tape only when told (Follow), so that a view sees the lines that came
// meanwhile as one change: the lines the tape has dropped leave the top, the new ones come at
// the bottom. Until then it answers for the lines it already had; one that the tape has
// dropped meanwhile reads as empty.
#pragma once

#include <QAbstractListModel>
#include <cstdint>

namespace orvane {

class clsTape;

class clsTapeRows : public QAbstractListModel {
  public:
    explicit clsTapeRows(const clsTape& tape, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Whether the tape has changed since the model last followed it.
    bool behind() const;
    // Takes the tape's changes.
    void Follow();

  private:
    const clsTape& tape;
    // The numbers of the first line shown and of the one after the last (clsTape numbering).
    int64_t intFirst = 0;
    int64_t intEnd = 0;
};

}  // namespace orvane
