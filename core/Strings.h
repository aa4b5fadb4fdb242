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
QString SourcesNotFoundStr();        // %1 the sources, quoted
QString SourceMissingOrEmptyStr();   // %1 the source, %2 its folder
QString DestinationMissingStr();     // %1 the source, %2 the destination folder
QString DeleteHereStr();             // %1 the items, %2 files, %3 folders, %4 names
QString DeleteThereStr();            // the same
QString DeleteAndCopyStr();
QString FolderNameNotUtf8Str();      // %1 the folder

} // namespace Strings
