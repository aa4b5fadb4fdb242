#include "UpdateReply.h"

UpdateReply::UpdateReply(const QString &body)
    : m_fields(body.split(QLatin1Char('\\')))
{
}

QString UpdateReply::field(int number) const
{
    return m_fields.value(number - 1);
}

QString UpdateReply::news(int langNumber) const
{
    // Languages are numbered from 1: field 2 is never news.
    QString text = field(2 + qMax(1, langNumber));
    if (text.isEmpty())
        text = field(3);
    // The only markup the server writes: the accented letters of French and Italian.
    static const struct
    {
        const char *entity;
        const char16_t *letter;
    } entities[] = {
        {"&eacute;", u"é"}, {"&agrave;", u"à"}, {"&egrave;", u"è"}, {"&icirc;", u"î"},
        {"&acirc;", u"â"},  {"&ocirc;", u"ô"},  {"&ecirc;", u"ê"},  {"&ograve;", u"ò"},
    };
    for (const auto &entity : entities)
        text.replace(QLatin1String(entity.entity), QString::fromUtf16(entity.letter));
    return text;
}
