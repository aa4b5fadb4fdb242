#include "XmlTree.h"

#include "XmlMarkupBounds.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QXmlStreamReader>

#include <deque>

struct XmlTreeData
{
    // A part of the tree's text.
    struct Span
    {
        qint32 start = 0;
        qint32 size = 0;
    };
    struct Element
    {
        Span name;
        Span text;
        qint32 firstAttribute = 0;
        qint32 attributeCount = 0;
        // Past the element's last descendant: its children follow it, each
        // child's own `end` leading to the next one.
        qint32 end = 0;
    };
    struct Attribute
    {
        Span name;
        Span value;
    };

    QStringView view(Span span) const { return QStringView(text).mid(span.start, span.size); }

    // Chunked, so that growing never copies what is there.
    using Elements = std::deque<Element>;
    using Attributes = std::deque<Attribute>;

    QString text; // every name, value and text of the tree, one after the other
    Elements elements; // in document order, the root first
    Attributes attributes; // those of each element together, in its order
};

XmlElement XmlElement::Children::iterator::operator*() const
{
    return XmlElement(*m_tree, m_index);
}

XmlElement::Children::iterator &XmlElement::Children::iterator::operator++()
{
    m_index = (*m_tree)->elements.at(m_index).end;
    return *this;
}

XmlElement::Children::iterator XmlElement::Children::begin() const
{
    return iterator(m_tree, m_first);
}

XmlElement::Children::iterator XmlElement::Children::end() const
{
    return iterator(m_tree, m_end);
}

QStringView XmlElement::name() const
{
    return m_tree->view(m_tree->elements.at(m_index).name);
}

bool XmlElement::is(QStringView other) const
{
    return name().compare(other, Qt::CaseInsensitive) == 0;
}

QString XmlElement::attribute(QStringView attributeName) const
{
    const XmlTreeData::Element &element = m_tree->elements.at(m_index);
    for (qint32 i = element.firstAttribute; i < element.firstAttribute + element.attributeCount; ++i) {
        const XmlTreeData::Attribute &attribute = m_tree->attributes.at(i);
        if (m_tree->view(attribute.name) == attributeName)
            return m_tree->view(attribute.value).toString();
    }
    return {};
}

std::optional<XmlElement> XmlElement::child(QStringView other) const
{
    for (const XmlElement element : children()) {
        if (element.is(other))
            return element;
    }
    return std::nullopt;
}

XmlElement::Children XmlElement::children() const
{
    return Children(m_tree, m_index + 1, m_tree->elements.at(m_index).end);
}

QString XmlElement::text() const
{
    return m_tree->view(m_tree->elements.at(m_index).text).toString();
}

namespace {

// Elements being read, innermost last, with whether each has met a child
// node and whether its leading text run goes on.
struct OpenElement
{
    qint32 index;
    bool hasChild = false;
    bool inLeadingText = false;
};

class TreeBuilder
{
    using Span = XmlTreeData::Span;

public:
    explicit TreeBuilder(XmlTreeData &tree) : m_tree(tree) {}

    Span keep(QStringView text)
    {
        const Span span{qint32(m_tree.text.size()), qint32(text.size())};
        m_tree.text += text;
        return span;
    }

    void startElement(const QXmlStreamReader &xml, QList<OpenElement> &open)
    {
        const qint32 index = qint32(m_tree.elements.size());
        XmlTreeData::Element element;
        element.name = keep(xml.name());
        element.firstAttribute = qint32(m_tree.attributes.size());
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            const Span name = keep(attribute.qualifiedName());
            m_tree.attributes.push_back({name, keep(attribute.value())});
        }
        element.attributeCount = qint32(m_tree.attributes.size()) - element.firstAttribute;
        m_tree.elements.push_back(element);
        open.append(OpenElement{index});
    }

    void endElement(QList<OpenElement> &open)
    {
        m_tree.elements[open.takeLast().index].end = qint32(m_tree.elements.size());
    }

    void leadingText(qint32 element, QStringView text)
    {
        Span &span = m_tree.elements[element].text;
        if (span.size == 0)
            span.start = qint32(m_tree.text.size());
        span.size += qint32(text.size());
        m_tree.text += text;
    }

private:
    XmlTreeData &m_tree;
};

} // namespace

XmlDocument XmlDocument::read(const QString &path)
{
    XmlDocument document;
    QFile file(path);
    if (!file.exists())
        return document;
    document.status = Status::Unreadable;
    // Only a plain file: a pipe or device could block or never end.
    if (!QFileInfo(path).isFile()) {
        document.error = QStringLiteral("not a plain file");
        return document;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        document.error = file.errorString();
        return document;
    }
    const QByteArray bytes = file.read(maximumSize + 1);
    if (file.error() != QFileDevice::NoError) {
        document.error = file.errorString();
        return document;
    }
    document.status = Status::Malformed;
    if (bytes.size() > maximumSize) {
        document.error = QStringLiteral("larger than %1 bytes").arg(maximumSize);
        return document;
    }
    // Without declarations of a document type nothing expands: the tree's
    // text is no longer than the file.
    document.error = markupBeyondBounds(bytes, maximumAttributes);
    if (!document.error.isEmpty())
        return document;

    auto tree = std::make_shared<XmlTreeData>();
    TreeBuilder builder(*tree);
    QXmlStreamReader xml(bytes);
    QList<OpenElement> open;
    bool firstNodeSeen = false; // a node at the document's top level has been read
    bool rootIsFirst = false;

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
            if (open.size() == maximumDepth) {
                xml.raiseError(QStringLiteral("nested more than %1 levels deep").arg(maximumDepth));
                break;
            }
            otherNode();
            if (open.isEmpty() && !firstNodeSeen)
                rootIsFirst = true;
            firstNodeSeen = true;
            builder.startElement(xml, open);
            break;
        case QXmlStreamReader::EndElement:
            builder.endElement(open);
            break;
        case QXmlStreamReader::Characters:
            if (!open.isEmpty()) {
                OpenElement &parent = open.last();
                if (!parent.hasChild) {
                    parent.hasChild = true;
                    parent.inLeadingText = true;
                }
                if (parent.inLeadingText)
                    builder.leadingText(parent.index, xml.text());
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

    if (xml.hasError()) {
        document.error = xml.errorString();
        return document;
    }
    document.status = Status::Parsed;
    if (rootIsFirst) {
        tree->text.squeeze();
        document.root = XmlElement(std::move(tree), 0);
    }
    return document;
}
