#pragma once

#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>

// A data file read whole into a small element tree. The readers look at the
// tree only once the whole file has parsed, so a malformed file gives nothing.

struct XmlElement
{
    QString name;
    QXmlStreamAttributes attributes;
    QList<XmlElement> children; // child elements, in document order
    // The value of the element's first child node when that is text (blanks
    // kept); empty when the element has no child or starts with another node.
    QString text;

    // Compares `name` with the element's name, ignoring letter case.
    bool is(QStringView name) const;
    // The attribute's value; empty when the element has none of that name.
    QString attribute(QStringView name) const;
    // The first child element of that name (letter case ignored), or null.
    const XmlElement *child(QStringView name) const;
};

struct XmlDocument
{
    enum class Status { Missing, Unreadable, Malformed, Parsed };
    Status status = Status::Missing;
    // The root element, when the document's first node is an element; a
    // comment or processing instruction before it means no root.
    std::optional<XmlElement> root;
};

XmlDocument readXmlDocument(const QString &path);
