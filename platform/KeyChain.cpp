// libsecret first: GLib names a struct member "signals", which Qt defines away.
#include <libsecret/secret.h>

#include "KeyChain.h"

#include <initializer_list>
#include <memory>

namespace {

const SecretSchema *schema()
{
    // Static, so the pointer handed out stays valid. With SECRET_SCHEMA_NONE the schema's name
    // takes part in matching, so items stored under another schema are not found.
    static const SecretSchema passwords = {
        "com.brivel.Password",
        SECRET_SCHEMA_NONE,
        {
            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    return &passwords;
}

struct ErrorFree
{
    void operator()(GError *error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorFree>;

struct ItemsFree
{
    void operator()(GList *items) const { g_list_free_full(items, g_object_unref); }
};
using Items = std::unique_ptr<GList, ItemsFree>;

// Takes over error, which may be null, and frees it while the exception leaves; the message text
// is copied first.
[[noreturn]] void fail(const QString &what, GError *error)
{
    const Error owned(error);
    throw KeyChainException(
        (owned ? QStringLiteral("%1: %2").arg(what, QString::fromUtf8(owned->message)) : what)
            .toStdString());
}

// Holds its bytes itself, because the hash table in search() only borrows pointers to them.
struct Attribute
{
    const char *name;
    QByteArray value;
};

// The items whose attributes have the values given.
Items search(SecretSearchFlags flags, std::initializer_list<Attribute> match)
{
    // Made without free functions: keys and values belong to the caller's list, which lasts until
    // search() returns.
    GHashTable *attributes = g_hash_table_new(g_str_hash, g_str_equal);
    for (const Attribute &attribute : match) {
        g_hash_table_insert(attributes, const_cast<char *>(attribute.name),
                            const_cast<char *>(attribute.value.constData()));
    }
    GError *error = nullptr;
    GList *items = secret_service_search_sync(nullptr, schema(), attributes, flags, nullptr, &error);
    g_hash_table_unref(attributes);
    // A search without matches also gives a null list, so only error tells it from a failed one.
    if (error)
        fail(QStringLiteral("The keychain cannot be searched"), error);
    return Items(items);
}

} // namespace

namespace KeyChain {

QString FindPassword(KeyChainItem &item)
{
    // Without SECRET_SEARCH_ALL at most one item comes back, whatever its account; unlocking may
    // make the desktop ask the user.
    const Items items = search(SecretSearchFlags(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS),
                               {{"service", item.ServiceName.toUtf8()}});
    if (!items)
        throw KeyChainException(QStringLiteral("No keychain item for %1").arg(item.ServiceName).toStdString());
    SecretItem *found = SECRET_ITEM(items->data);
    SecretValue *secret = secret_item_get_secret(found);
    if (!secret)
        throw KeyChainException(QStringLiteral("The keychain item for %1 is locked").arg(item.ServiceName).toStdString());
    // Copied into the QString before the secret's memory is released.
    const QString password = QString::fromUtf8(secret_value_get_text(secret));
    secret_value_unref(secret);
    GHashTable *attributes = secret_item_get_attributes(found);
    // The text belongs to the table, so it is copied before the unref; an item without the
    // attribute gives an empty account.
    item.AccountName = QString::fromUtf8(
        static_cast<const char *>(g_hash_table_lookup(attributes, "account")));
    g_hash_table_unref(attributes);
    return password;
}

void AddPassword(const KeyChainItem &item, const QString &password)
{
    const QByteArray service = item.ServiceName.toUtf8();
    const QByteArray account = item.AccountName.toUtf8();
    // Storing would replace an item with the same attributes, hence the check first. Only
    // existence counts, so no unlocking or loading of secrets is asked for.
    if (search(SECRET_SEARCH_NONE, {{"service", service}, {"account", account}})) {
        throw KeyChainException(QStringLiteral("The keychain has an item for %1 on %2 already")
                                    .arg(item.AccountName, item.ServiceName).toStdString());
    }
    const QByteArray label = QStringLiteral("%1 on %2").arg(item.AccountName, item.ServiceName).toUtf8();
    GError *error = nullptr;
    // The attribute pairs are variadic: names and string types must agree with the schema, and the
    // closing nullptr ends them.
    if (!secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(),
                                    password.toUtf8().constData(), nullptr, &error,
                                    "service", service.constData(),
                                    "account", account.constData(), nullptr)) {
        fail(QStringLiteral("The keychain refused the item"), error);
    }
}

} // namespace KeyChain

int KeyChainCount()
{
    SecretService *service = secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, nullptr);
    if (!service)
        return 0;
    // The list holds its own references to the collections, so the service can be released before
    // they are counted.
    const Items collections(secret_service_get_collections(service));
    g_object_unref(service);
    return int(g_list_length(collections.get()));
}
