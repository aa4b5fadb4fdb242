#pragma once

#include <QByteArrayView>
#include <QString>

// A look at a file's bytes before the XML reader parses them, for markup that
// would make its work grow without bound: a document type with declarations
// of its own (entities that expand, attribute defaults, whose reading alone
// takes time that grows with the square of their number) and an element with
// more than `maximumAttributes` attributes. Gives why the file is not to be
// read, or an empty text.
QString markupBeyondBounds(QByteArrayView bytes, int maximumAttributes);
