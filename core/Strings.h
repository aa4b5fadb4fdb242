#pragma once

#include <QString>

// The program's general texts in the user's language. Each getter looks up
// the key "Strings.<getter>" and falls back to its English default.
namespace Strings {

// This computer's name, set once at start-up; empty before.
extern QString ThisComputerStr;

QString CopyFilesStr();
QString CopyCanceledStr();
QString CopyCompletedStr();
QString UserNamePWDistantStr();
QString PasswordStr();
QString KeychainStr();
QString SpecifyPasswordStr();
QString NothingRestoreForStr();
QString ThanksToStr();
QString ForumMembersStr();
QString VersionStr();
QString QuitStr();
QString CloseStr();
QString CurrentLangage();
QString FileStr();
QString NothingSelectedStr();
QString ApplicationsStr();
QString SpecifyUsernameStr();
QString AuthFailedStr();
QString AddStr();
QString FolderStr();
QString CheckUpdatesOnStartupStr();
QString LangNumber();
QString CheckFireWallStr();
QString CancelStr();
QString ComputerStr();
QString AddressBookStr();
QString CalendarsStr();
QString KeychainPWStr();
QString AddAnAppStr();
QString AddAFolderStr();
QString OthersStr();
QString SelectADestinationTypeStr();
QString CopyDataToAFolderStr();
QString CopyDataToAComputerStr();
QString DiscoveryOffStripStr();
QString CopyDataToAnotherAccountStr();
QString UserAccountStr();
QString SelectAComputerStr();
QString SelectAUserAccountStr();
QString SelectAFolderStr();
QString EnterIPAddressStr();
QString Step1Str();
QString Step2Str();
QString Step3Str();
QString GuestStr();
QString RegisteredUserStr();
QString ConnectAsStr();
QString NameStr();
QString ConnectStr();
QString StopCopyStr();
QString PreparingCopyStr();
QString OnCloseStr();
QString OnLaunchStr();
QString WhenTheCopyEndsStr();
QString EnableGrowlStr();
QString SaveTheCurrentWindowStateStr();
QString RememberWindowsPositionsStr();
QString SomeErrorsOccuredStr();
QString ProfileNameStr();
QString ActivateScheduledCopyStr();
QString EveryStr();
QString HeuresStr();
QString AtStr();
QString EveryDayStr();
QString MondayStr();
QString ThursdayStr();
QString TuesdayStr();
QString WednesdayStr();
QString FridayStr();
QString SundayStr();
QString SaturdayStr();
QString DeleteStr();
QString ProfileStr();
QString HelpTagIndex1Str();
QString HelpTagIndex2Str();
QString HelpTagDiscoveryOffStr();
QString HelpTagIndex3Str();
QString PleaseCheckLogFileStr();
QString TheFileDoesntSeemsToExistStr();
QString GeneralStr();
QString SendStr();
QString ReceiveStr();
QString ArchiveStr();
QString RestoreStr();

// Refusals and questions of copies that would delete what the user did not
// ask to replace; "%1", "%2"... stand for the values the caller gives.
QString DestinationHoldsHomeStr();   // %1 the destination
QString DestinationInSourceStr();    // %1 the destination, %2 the source
QString SourceIsItsCopyStr();        // %1 the source
QString SourceInDestinationStr();    // %1 the source, %2 the destination
QString SourceInCopyStr();           // %1 the source, %2 the item whose copy it overlaps
QString CopyLeadsOutsideStr();       // %1 the item, %2 the destination
QString SourcesNotFoundStr();        // %1 the sources, quoted
QString SourceMissingOrEmptyStr();   // %1 the source, %2 its folder
QString DestinationMissingStr();     // %1 the source, %2 the destination folder
QString DeleteHereStr();             // %1 the items, %2 files, %3 folders, %4 names
QString DeleteThereStr();            // the same
QString DeleteAndCopyStr();
QString FolderNameNotUtf8Str();      // %1 the folder
QString FolderNameCharactersStr();   // a folder name refused

// Copies to and from disks formatted for other systems, and a disk that is not there.
QString CaseTwinsStr();              // %1 the item, %2 the names, quoted in pairs
QString CaseRenamedStr();            // %1 the item, %2 the names here and on the disk, quoted in pairs
QString DiskNotConnectedStr();       // %1 the folder, %2 the disk of its last copy
QString CopyAnywayStr();
QString DiskNotThereStr();           // %1 the folder, %2 the disk of its last copy

// A copy's real run that would no longer copy what its dry run saw, and a
// destination that another copy is using.
QString ItemFolderChangedStr();      // %1 the item, %2 its folder
QString SourceEmptiedStr();          // %1 the item, %2 its folder
QString DestinationBusyStr();        // %1 the destination
QString ScheduledDestinationBusyStr(); // %1 the destination, %2 minutes waited

// Typed computer addresses that are refused, and why.
QString AddressRefusedStr();         // %1 the address as typed, %2 the reason
QString AddressNotTypedStr();
QString AddressOptionStr();
QString AddressWithUserStr();
QString AddressWithPortOrPathStr();
QString AddressTooLongStr();         // %1 the longest length
QString AddressCharactersStr();

} // namespace Strings
