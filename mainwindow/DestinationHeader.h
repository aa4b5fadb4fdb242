#pragma once

#include <QWidget>

// The header above the destination list: a grey gradient naming what is to
// be chosen in the destination kind shown.
class DestinationHeader : public QWidget
{
    Q_OBJECT

public:
    // `kind` is read at every paint: the destination kind shown.
    DestinationHeader(const qint32 &kind, QWidget *parent);

    // The text for destination kind `kind`, such as "Select a folder :".
    static QString text(qint32 kind);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const qint32 &m_kind;
};
