#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// A data file read whole into a compact element tree: every name, value and
// text sits in one string, and elements and attributes are small records that
// point into it. So a tree costs a small multiple of its file's size, and
// neither reading nor freeing it recurses. The readers look at the tree only
// once the whole file has parsed, so a malformed file gives nothing.

struct XmlTreeData;

// One element of a tree; a light handle that keeps its tree alive.
class XmlElement
{
public:
    // The element's child elements, in document order.
    class Children
    {
    public:
        class iterator
        {
        public:
            XmlElement operator*() const;
            iterator &operator++();
            bool operator==(const iterator &other) const { return m_index == other.m_index; }

        private:
            friend class Children;
            iterator(const std::shared_ptr<const XmlTreeData> &tree, qint32 index) : m_tree(&tree), m_index(index) {}
            const std::shared_ptr<const XmlTreeData> *m_tree;
            qint32 m_index;
        };
        iterator begin() const;
        iterator end() const;

    private:
        friend class XmlElement;
        Children(const std::shared_ptr<const XmlTreeData> &tree, qint32 first, qint32 end)
            : m_tree(tree), m_first(first), m_end(end) {}
        std::shared_ptr<const XmlTreeData> m_tree;
        qint32 m_first;
        qint32 m_end;
    };

    QStringView name() const;
    // Compares `name` with the element's name, ignoring letter case.
    bool is(QStringView name) const;
    // The attribute's value; empty when the element has none of that name.
    QString attribute(QStringView name) const;
    // The first child element of that name (letter case ignored), if any.
    std::optional<XmlElement> child(QStringView name) const;
    Children children() const;
    // The value of the element's first child node when that is text (blanks
    // kept); empty when the element has no child or starts with another node.
    QString text() const;

private:
    friend struct XmlDocument;
    XmlElement(std::shared_ptr<const XmlTreeData> tree, qint32 index) : m_tree(std::move(tree)), m_index(index) {}
    std::shared_ptr<const XmlTreeData> m_tree;
    qint32 m_index;
};

struct XmlDocument
{
    // Files above this size are not read: the program's own files stay far below.
    static constexpr qint64 maximumSize = 8 * 1024 * 1024;
    // The program's files go three levels deep; a deeper file is not its own.
    static constexpr int maximumDepth = 16;
    // The program's elements hold at most eleven attributes. Checking that an
    // element's attributes differ takes time that grows with the square of
    // their number, so a file with more on one element is not read.
    static constexpr int maximumAttributes = 64;

    enum class Status { Missing, Unreadable, Malformed, Parsed };
    Status status = Status::Missing;
    QString error; // why the file is unreadable or malformed
    // The root element, when the document's first node is an element; a
    // comment or processing instruction before it means no root.
    std::optional<XmlElement> root;

    static XmlDocument read(const QString &path);
};
