/*
 * Supplies the program's wording, one text per function: each call passes a fixed key and an
 * English default to localizedText and returns the result, keeping no copy here. The key is a
 * plain string that the compiler does not tie to the function's name, so a changed key no longer
 * meets translations filed under the old one. Texts with %1, %2 and so on are returned unfilled
 * and the caller puts the values in; a translation may move these markers but has to keep them.
 * ThisComputerStr is the one piece of shared state.
 */
#include "Strings.h"

#include "LocalizedText.h"

namespace Strings {

// A variable rather than a getter, since a machine's name has no key to look up. Nothing here
// locks it, so it has to be set before other threads read it.
QString ThisComputerStr;

QString CopyFilesStr()
{
    return localizedText("Strings.CopyFilesStr", "Copying files");
}

QString CopyCanceledStr()
{
    return localizedText("Strings.CopyCanceledStr", "Copy Canceled");
}

QString CopyCompletedStr()
{
    return localizedText("Strings.CopyCompletedStr", "Copy Completed");
}

QString UserNamePWDistantStr()
{
    return localizedText("Strings.UserNamePWDistantStr", "Enter your username and password to access the computer");
}

QString PasswordStr()
{
    return localizedText("Strings.PasswordStr", "Password");
}

QString KeychainStr()
{
    return localizedText("Strings.KeychainStr", "Keyrings");
}

QString SpecifyPasswordStr()
{
    return localizedText("Strings.SpecifyPasswordStr", "Please specify your password");
}

QString NothingRestoreForStr()
{
    return localizedText("Strings.NothingRestoreForStr", "There is nothing to restore for");
}

QString ThanksToStr()
{
    return localizedText("Strings.ThanksToStr", "Thanks to");
}

QString ForumMembersStr()
{
    // The credited community is the maker's user forum.
    return localizedText("Strings.ForumMembersStr", "Pertwick Forum members");
}

QString VersionStr()
{
    return localizedText("Strings.VersionStr", "Version");
}

QString QuitStr()
{
    return localizedText("Strings.QuitStr", "Quit");
}

QString CloseStr()
{
    return localizedText("Strings.CloseStr", "Close");
}

// The default is a language code, not wording to show, so a translation supplies its own code here
// rather than a translated word.
QString CurrentLangage()
{
    return localizedText("Strings.CurrentLangage", "en");
}

QString FileStr()
{
    return localizedText("Strings.FileStr", "File");
}

QString NothingSelectedStr()
{
    return localizedText("Strings.NothingSelectedStr", "Nothing selected");
}

QString ApplicationsStr()
{
    return localizedText("Strings.ApplicationsStr", "Applications");
}

QString SpecifyUsernameStr()
{
    return localizedText("Strings.SpecifyUsernameStr", "Please specify your username");
}

QString AuthFailedStr()
{
    return localizedText("Strings.AuthFailedStr", "Authentification failed");
}

QString AddStr()
{
    return localizedText("Strings.AddStr", "Add");
}

QString FolderStr()
{
    return localizedText("Strings.FolderStr", "Folder");
}

QString CheckUpdatesOnStartupStr()
{
    return localizedText("Strings.CheckUpdatesOnStartupStr", "Check for updates");
}

// Digits held as text: a caller that needs a number has to convert them, and a translation has to
// keep them convertible.
QString LangNumber()
{
    return localizedText("Strings.LangNumber", "1");
}

QString CheckFireWallStr()
{
    return localizedText("Strings.CheckFireWallStr", "Can't connect to host: check your connection and firewall (see help)");
}

QString CancelStr()
{
    return localizedText("Strings.CancelStr", "Cancel");
}

QString ComputerStr()
{
    return localizedText("Strings.ComputerStr", "Computer");
}

QString AddressBookStr()
{
    return localizedText("Strings.AddressBookStr", "Contacts");
}

QString CalendarsStr()
{
    return localizedText("Strings.CalendarsStr", "Calendars");
}

QString KeychainPWStr()
{
    return localizedText("Strings.KeychainPWStr", "Remember this password in my keyring");
}

QString AddAnAppStr()
{
    return localizedText("Strings.AddAnAppStr", "Add applications");
}

QString AddAFolderStr()
{
    return localizedText("Strings.AddAFolderStr", "Add a folder");
}

QString OthersStr()
{
    return localizedText("Strings.OthersStr", "Others");
}

QString SelectADestinationTypeStr()
{
    return localizedText("Strings.SelectADestinationTypeStr", "Select a destination type");
}

QString CopyDataToAFolderStr()
{
    return localizedText("Strings.CopyDataToAFolderStr", "Copy data to a folder");
}

QString CopyDataToAComputerStr()
{
    return localizedText("Strings.CopyDataToAComputerStr", "Copy data to a computer");
}

// The short form of HelpTagDiscoveryOffStr; both tell the user that typing an address still works
// without discovery.
QString DiscoveryOffStripStr()
{
    return localizedText("Strings.DiscoveryOffStripStr", "Discovery is off: add the address of a computer");
}

QString CopyDataToAnotherAccountStr()
{
    return localizedText("Strings.CopyDataToAnotherAccountStr", "Copy data to another user account");
}

QString UserAccountStr()
{
    return localizedText("Strings.UserAccountStr", "UserAccount");
}

QString SelectAComputerStr()
{
    return localizedText("Strings.SelectAComputerStr", "Select a computer");
}

QString SelectAUserAccountStr()
{
    return localizedText("Strings.SelectAUserAccountStr", "Select a user account");
}

QString SelectAFolderStr()
{
    return localizedText("Strings.SelectAFolderStr", "Select a folder");
}

QString EnterIPAddressStr()
{
    return localizedText("Strings.EnterIPAddressStr", "Enter an IP address");
}

// The three steps follow the order the window depends on: LoadProfileInWindow likewise ticks the
// sources, then sets the destination type, and only then looks for the destination's row in the
// list.
QString Step1Str()
{
    return localizedText("Strings.Step1Str", "Select some source applications and folders in the left list");
}

QString Step2Str()
{
    return localizedText("Strings.Step2Str", "Choose a destination type");
}

QString Step3Str()
{
    return localizedText("Strings.Step3Str", "Define a target in the right list");
}

QString GuestStr()
{
    return localizedText("Strings.GuestStr", "Guest");
}

QString RegisteredUserStr()
{
    return localizedText("Strings.RegisteredUserStr", "Resgistered User");
}

QString ConnectAsStr()
{
    return localizedText("Strings.ConnectAsStr", "Connect as");
}

QString NameStr()
{
    return localizedText("Strings.NameStr", "Name");
}

QString ConnectStr()
{
    return localizedText("Strings.ConnectStr", "Connect");
}

QString StopCopyStr()
{
    return localizedText("Strings.StopCopyStr", "Stop copy");
}

QString PreparingCopyStr()
{
    return localizedText("Strings.PreparingCopyStr", "Preparing copy");
}

QString OnCloseStr()
{
    return localizedText("Strings.OnCloseStr", "On close");
}

QString OnLaunchStr()
{
    return localizedText("Strings.OnLaunchStr", "On launch");
}

QString WhenTheCopyEndsStr()
{
    return localizedText("Strings.WhenTheCopyEndsStr", "When the copy ends");
}

QString EnableGrowlStr()
{
    return localizedText("Strings.EnableGrowlStr", "Enable desktop notifications");
}

QString SaveTheCurrentWindowStateStr()
{
    return localizedText("Strings.SaveTheCurrentWindowStateStr", "Save the current window state");
}

QString RememberWindowsPositionsStr()
{
    return localizedText("Strings.RememberWindowsPositionsStr", "Remember windows positions");
}

QString SomeErrorsOccuredStr()
{
    return localizedText("Strings.SomeErrorsOccuredStr", "Some errors occured.");
}

QString ProfileNameStr()
{
    return localizedText("Strings.ProfileNameStr", "Profile name");
}

QString ActivateScheduledCopyStr()
{
    return localizedText("Strings.ActivateScheduledCopyStr", "Activate scheduled copy");
}

QString EveryStr()
{
    return localizedText("Strings.EveryStr", "Every");
}

// No count is passed to the lookup, so this one text has to serve for 1 as well as for 5; hence
// the bracketed plural.
QString HeuresStr()
{
    return localizedText("Strings.HeuresStr", "hour(s)");
}

QString AtStr()
{
    return localizedText("Strings.AtStr", "at");
}

QString EveryDayStr()
{
    return localizedText("Strings.EveryDayStr", "Every day");
}

// The day getters do not stand in the order of the week here, so a weekday number must be matched
// to its getter by name and not by position.
QString MondayStr()
{
    return localizedText("Strings.MondayStr", "Monday");
}

QString ThursdayStr()
{
    return localizedText("Strings.ThursdayStr", "Thursday");
}

QString TuesdayStr()
{
    return localizedText("Strings.TuesdayStr", "Tuesday");
}

QString WednesdayStr()
{
    return localizedText("Strings.WednesdayStr", "Wednesday");
}

QString FridayStr()
{
    return localizedText("Strings.FridayStr", "Friday");
}

QString SundayStr()
{
    return localizedText("Strings.SundayStr", "Sunday");
}

QString SaturdayStr()
{
    return localizedText("Strings.SaturdayStr", "Saturday");
}

QString DeleteStr()
{
    return localizedText("Strings.DeleteStr", "Delete");
}

QString ProfileStr()
{
    return localizedText("Strings.ProfileStr", "Profile");
}

// The number in the name is part of the key. The texts 1, 2 and 3 cover a folder, another computer
// and another account on this computer, in that order.
QString HelpTagIndex1Str()
{
    return localizedText("Strings.HelpTagIndex1Str", "You can add a target folder on your computer, or on another computer through a mounted network share.");
}

QString HelpTagIndex2Str()
{
    return localizedText("Strings.HelpTagIndex2Str", "Brivel browses your local network to list the availables computers for a remote copy (SSH). You can add a LAN or WAN IP to copy via ssh to another computer.");
}

// Takes the place of HelpTagIndex2Str's wording when Avahi cannot be reached: the promise to list
// computers is gone, the advice on typing an address stays.
QString HelpTagDiscoveryOffStr()
{
    return localizedText("Strings.HelpTagDiscoveryOffStr", "Brivel cannot browse your local network: Avahi, the service discovery daemon, cannot be reached. You can still add a LAN or WAN IP to copy via ssh to another computer.");
}

QString HelpTagIndex3Str()
{
    return localizedText("Strings.HelpTagIndex3Str", "Brivel browses here the user accounts of this computer. You can select one and copy to it.");
}

QString PleaseCheckLogFileStr()
{
    return localizedText("Strings.PleaseCheckLogFileStr", "Please check log file for more information.");
}

// The file's name belongs where the literal xxx stands. QString::arg does not recognise that, so
// filling it in takes a text replacement, and a translation has to keep the same three letters.
QString TheFileDoesntSeemsToExistStr()
{
    return localizedText("Strings.TheFileDoesntSeemsToExistStr", "The file \"xxx\" doesn't seem to exist.");
}

QString GeneralStr()
{
    return localizedText("Strings.GeneralStr", "General");
}

QString SendStr()
{
    return localizedText("Strings.SendStr", "Send");
}

QString ReceiveStr()
{
    return localizedText("Strings.ReceiveStr", "Receive");
}

QString ArchiveStr()
{
    return localizedText("Strings.ArchiveStr", "Archive");
}

QString RestoreStr()
{
    return localizedText("Strings.RestoreStr", "Restore");
}

// With the home folder as destination, a source such as Documents and its copy would be one and
// the same place.
QString DestinationHoldsHomeStr()
{
    return localizedText("Strings.DestinationHoldsHomeStr",
                         "The destination \"%1\" is your home folder or holds it: the copy would replace your own "
                         "folders.");
}

// For example, copying Documents to Documents/Backup puts the first copy inside the source, so the
// second run would copy that copy too, one level deeper each time.
QString DestinationInSourceStr()
{
    return localizedText("Strings.DestinationInSourceStr",
                         "The destination \"%1\" lies inside \"%2\": each copy would copy the earlier ones again.");
}

// If a copy bears its source's name, copying /data/Docs to /data gives /data/Docs again. One
// marker is enough, as the source and its copy share the name.
QString SourceIsItsCopyStr()
{
    return localizedText("Strings.SourceIsItsCopyStr",
                         "\"%1\" and its copy would be the same folder, or one would lie inside the other.");
}

// The reverse of DestinationInSourceStr, with the markers reversed as well: here %1 is the inner
// folder and %2 the outer one.
QString SourceInDestinationStr()
{
    return localizedText("Strings.SourceInDestinationStr",
                         "\"%1\" lies inside the destination \"%2\": the copy would delete it or copy it again.");
}

// Concerns two different items, unlike SourceIsItsCopyStr. The marker %2 occurs twice and
// QString::arg fills both places from one value, so no third value is passed.
QString SourceInCopyStr()
{
    return localizedText("Strings.SourceInCopyStr",
                         "\"%1\" lies inside the copy of \"%2\", or the copy inside it: copying \"%2\" would "
                         "delete or nest it.");
}

// A symbolic link at the place of the copy would carry the writing to the folder it points to,
// even though the path still looks as if it lay within the destination.
QString CopyLeadsOutsideStr()
{
    return localizedText("Strings.CopyLeadsOutsideStr",
                         "The copy of \"%1\" in the destination \"%2\" leads outside it, through a link: the copy "
                         "would replace what it leads to.");
}

// This key begins with F_Princ, so its translation is looked up under that prefix. The backslash
// matters because LoadProfileInWindow splits its stored lists there: a folder named a\b would be
// read back as the two names a and b.
QString FolderNameCharactersStr()
{
    return localizedText("F_Princ.FolderNameCharactersStr",
                         "A folder's name cannot hold a backslash (\\) or a control character.");
}

// One marker stands for the whole list, so the caller joins the names first; the full stop after
// it belongs to this text.
QString SourcesNotFoundStr()
{
    return localizedText("Strings.SourcesNotFoundStr", "Not found on this computer: %1.");
}

// Mirroring an empty source would empty its copy as well, so the text assures the user that the
// earlier copy is still there.
QString SourceMissingOrEmptyStr()
{
    return localizedText("Strings.SourceMissingOrEmptyStr",
                         "Skipped \"%1\": its source %2 is missing or empty, so its copy was left as it was.");
}

// Reports one skipped item, not the end of the whole run.
QString DestinationMissingStr()
{
    return localizedText("Strings.DestinationMissingStr",
                         "Skipped \"%1\": its destination folder %2 is missing, so nothing was copied there.");
}

// The values are one place, two counts and a block of names. The names stand between blank lines,
// so they may run over several lines without merging with the closing question.
QString DeleteHereStr()
{
    return localizedText("Strings.DeleteHereStr",
                         "This copy would delete on this computer what its source does not hold, in %1.\n\n"
                         "Files to delete: %2\nFolders to delete: %3\n\n%4\n\nDelete them and go on?");
}

// Takes the same four values in the same order as DeleteHereStr, so one piece of code can fill
// either. The claim differs: this one compares, and suits a copy that would delete 12 files and
// keep 10.
QString DeleteThereStr()
{
    return localizedText("Strings.DeleteThereStr",
                         "This copy would delete at the destination more than it keeps there, in %1.\n\n"
                         "Files to delete: %2\nFolders to delete: %3\n\n%4\n\nDelete them and go on?");
}

// Names both actions, because agreeing to the question in DeleteHereStr or DeleteThereStr means
// both.
QString DeleteAndCopyStr()
{
    return localizedText("Strings.DeleteAndCopyStr", "Delete and Copy");
}

// Decoding such a name to a QString replaces the bad bytes, so encoding it again gives another
// path, which no longer leads to the folder.
QString FolderNameNotUtf8Str()
{
    return localizedText("Strings.FolderNameNotUtf8Str",
                         "The name of \"%1\", or of a folder above it, is not valid UTF-8, so it cannot be kept "
                         "among the sources. Rename the folder and add it again.");
}

// Both names of a pair are on the source's side: Report.txt and report.txt are two files here, but
// on such a disk the second would land on the first.
QString CaseTwinsStr()
{
    return localizedText("Strings.CaseTwinsStr",
                         "\"%1\" was not copied: the disk of the destination folder does not tell capital and small "
                         "letters apart, so these names, which differ only in case, would be one file there: %2. "
                         "Rename one of each pair and copy again.");
}

// Here the names of a pair are on different sides, such as Photo.jpg on this computer and
// photo.jpg on the disk. The text explains the order within a pair, so the caller has to put this
// computer's name first.
QString CaseRenamedStr()
{
    return localizedText("Strings.CaseRenamedStr",
                         "\"%1\" was not copied: the disk of the destination folder does not tell capital and small "
                         "letters apart, so the copy would take these names, which differ only in case between this "
                         "computer and the disk, for other files and delete one of each pair (the name on this "
                         "computer first): %2. Give each pair the same name on both sides and copy again.");
}

// When a disk is not mounted, its mount folder can remain as an ordinary empty folder of the disk
// below, so the path exists although the disk is absent. The value for %2 appears in two places.
QString DiskNotConnectedStr()
{
    return localizedText("Strings.DiskNotConnectedStr",
                         "The folder \"%1\" was on the disk \"%2\" at its last copy, and now it is on another "
                         "disk. Is \"%2\" connected?\n\nIf it is not, the copy would go to the empty folder left in "
                         "its place.");
}

// Words the answer that goes ahead despite a warning; unlike DeleteAndCopyStr it announces no
// deletion.
QString CopyAnywayStr()
{
    return localizedText("Strings.CopyAnywayStr", "Copy Anyway");
}

// Takes the same two values as DiskNotConnectedStr but reports an outcome instead of offering a
// choice: by the time it is shown, the copy has already been given up.
QString DiskNotThereStr()
{
    return localizedText("Strings.DiskNotThereStr",
                         "Nothing was copied: the folder \"%1\" is not on the disk \"%2\" of its last copy. Is "
                         "\"%2\" connected?");
}

// Speaks of a change between preparing and running: the path is the same, but another folder now
// stands there.
QString ItemFolderChangedStr()
{
    return localizedText("Strings.ItemFolderChangedStr",
                         "\"%1\" was not copied: %2 is no longer the folder that the copy was prepared with.");
}

// Differs from SourceMissingOrEmptyStr in that the source did hold files during preparation, so
// the emptiness is news to the user.
QString SourceEmptiedStr()
{
    return localizedText("Strings.SourceEmptiedStr",
                         "\"%1\" was not copied: its source %2 is empty now, though it held files when the copy "
                         "was prepared.");
}

// Asks the user to start again later, so it suits a copy started by hand;
// ScheduledDestinationBusyStr tells of a wait that has already run out.
QString DestinationBusyStr()
{
    return localizedText("Strings.DestinationBusyStr",
                         "A copy to %1 is running. Start this one when it has ended.");
}

// The waiting time is a value and not part of the wording, so changing the wait needs no new
// translation.
QString ScheduledDestinationBusyStr()
{
    return localizedText("Strings.ScheduledDestinationBusyStr",
                         "Skipped the scheduled copy: a copy to %1 was still running after %2 minutes, so nothing "
                         "was copied.");
}

// A frame for the reasons below: %2 follows a full stop and so takes a whole sentence.
// AddressTooLongStr has a marker of its own, which has to be filled before that sentence is put in
// here.
QString AddressRefusedStr()
{
    return localizedText("Strings.AddressRefusedStr", "\"%1\" was not kept as an address. %2");
}

QString AddressNotTypedStr()
{
    return localizedText("Strings.AddressNotTypedStr", "Type the computer's IP address or host name.");
}

// A valid host name does not begin with a hyphen, so this refusal shuts out no real computer.
QString AddressOptionStr()
{
    return localizedText("Strings.AddressOptionStr",
                         "An address cannot begin with \"-\": ssh and rsync would read it as an option.");
}

// Meant for input of the form user@host, which ssh itself would accept.
QString AddressWithUserStr()
{
    return localizedText("Strings.AddressWithUserStr",
                         "Type the address alone, without a user name: Brivel asks for the user name when it "
                         "connects.");
}

// Covers input such as host:22 or host/folder. The sentence speaks of IPv4 because IPv6 addresses
// do contain colons.
QString AddressWithPortOrPathStr()
{
    return localizedText("Strings.AddressWithPortOrPathStr",
                         "Type the address alone, without a port or a folder: \":\" and \"/\" belong to "
                         "neither an IPv4 address nor a host name.");
}

// The limit is passed in, so the number shown can come from the same constant as the check.
QString AddressTooLongStr()
{
    return localizedText("Strings.AddressTooLongStr", "A host name is at most %1 characters long.");
}

// The broadest of the reasons: my_pc fits none of the others, as its underscore is neither a
// letter, a digit nor a hyphen.
QString AddressCharactersStr()
{
    return localizedText("Strings.AddressCharactersStr",
                         "This is neither an IP address nor a host name: a host name holds only letters, digits "
                         "and \"-\", in parts joined by \".\".");
}

} // namespace Strings
