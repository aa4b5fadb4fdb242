<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="Strings.DeleteStr">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="StdMenuStrings.DeleteMenuStr">
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message id="Strings.CheckUpdatesOnStartupStr">
        <source>Check for updates</source>
        <translation>Vérifier au démarrage</translation>
    </message>
    <message id="Strings.CurrentLangage">
        <source>en</source>
        <translation>fr</translation>
    </message>
    <message id="Strings.LangNumber">
        <source>1</source>
        <translation>2</translation>
    </message>
</context>
</TS>
