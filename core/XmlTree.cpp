/*
 * Reads an XML file into a tree of elements and offers lookups on it. The reader keeps a stack of
 * open elements; each one that ends moves into its parent's children, and the outermost becomes
 * the root. Element names are compared without regard to case, attribute names exactly.
 */
#include "XmlTree.h"

#include <QFile>
#include <QXmlStreamReader>

bool XmlElement::is(QStringView other) const
{
    return name.compare(other, Qt::CaseInsensitive) == 0;
}

QString XmlElement::attribute(QStringView attributeName) const
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.qualifiedName() == attributeName)
            return attribute.value().toString();
    }
    return {};
}

// Gives the first match among the direct children. The pointer leads into the children list, so it
// holds only while that list is neither changed nor destroyed.
const XmlElement *XmlElement::child(QStringView other) const
{
    for (const XmlElement &element : children) {
        if (element.is(other))
            return &element;
    }
    return nullptr;
}

namespace {

// Elements being read, innermost last, with whether each has met a child node
// and whether its leading text run is still going on.
struct OpenElement
{
    XmlElement element;
    bool hasChild = false;
    bool inLeadingText = false;
};

} // namespace

XmlDocument readXmlDocument(const QString &path)
{
    XmlDocument document;
    QFile file(path);
    // A missing file is told apart from an unreadable one: the document goes back with its initial
    // status.
    if (!file.exists())
        return document;
    if (!file.open(QIODevice::ReadOnly)) {
        document.status = XmlDocument::Status::Unreadable;
        return document;
    }

    QXmlStreamReader xml(&file);
    QList<OpenElement> open;
    bool firstNodeSeen = false; // a node at the document's top level has been read
    // Stays false when a comment or processing instruction precedes the root; the document then
    // counts as parsed but has no root.
    bool rootIsFirst = false;
    std::optional<XmlElement> root;

    // Any node other than text ends the leading text run of its parent.
    const auto otherNode = [&open] {
        if (!open.isEmpty()) {
            open.last().hasChild = true;
            open.last().inLeadingText = false;
        }
    };

    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            otherNode();
            if (open.isEmpty() && !firstNodeSeen)
                rootIsFirst = true;
            firstNodeSeen = true;
            open.append({XmlElement{xml.name().toString(), xml.attributes(), {}, {}}});
            break;
        case QXmlStreamReader::EndElement: {
            XmlElement done = open.takeLast().element;
            if (open.isEmpty())
                root = std::move(done);
            else
                open.last().element.children.append(std::move(done));
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.isEmpty()) {
                OpenElement &parent = open.last();
                if (!parent.hasChild) {
                    parent.hasChild = true;
                    parent.inLeadingText = true;
                }
                // The reader may deliver one text in several pieces, hence the appending. For
                // <a>one<b/>two</a> the text of a is "one": b ends the leading run, so "two" is
                // dropped.
                if (parent.inLeadingText)
                    parent.element.text += xml.text();
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            firstNodeSeen = true;
            otherNode();
            break;
        default:
            break;
        }
    }

    // An error can come after many good elements; the partial tree is not handed out.
    if (xml.hasError()) {
        document.status = XmlDocument::Status::Malformed;
        return document;
    }
    document.status = XmlDocument::Status::Parsed;
    if (rootIsFirst)
        document.root = std::move(root);
    return document;
}
