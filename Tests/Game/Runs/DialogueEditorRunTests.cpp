// The program itself on the dialogue-scene editor map: the editor made once, the dialogue of the
// URL option opened with its sequences and speakers, the tracks of its first sequence, each shot of
// the preview and the two speakers' heads turning toward each other.

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <string>

TEST(DialogueEditorRun, TheEditorOpensShowsAndPlaysBackTheDialogue)
{
	const SaveRun::FTempFolder Folder("dialogue-editor");
	std::string Log;
	const int ExitCode = SaveRun::RunProgram({"-map=/Game/Maps/Dev/MAP_DevDialogueEditor?Dialogue=/Game/Maps/Dev/BP_DevDialogueSceneData.BP_DevDialogueSceneData_C",
												 "-seconds=5", "-saved=" + (Folder.GetPath() / "Saved").string()},
		Folder.GetPath() / "run.log", Log);
	ASSERT_EQ(ExitCode, 0) << Log;

	const char* const InOrder[] = {
		"Opened BP_DevDialogueSceneData_C: sequences Briefing; showing Briefing",
		"Speakers by slot: VE_Player 1, VE_NPC -1, VE_NPC2 3; camera style TPP, fade in 1.00 / 1.50 / 0.50",
		"Track Text: 4 blocks [0.25-1.25 speaker -1] [1.50-2.50 speaker -1] [2.75-3.75 speaker -1] [4.00-4.75 speaker -1]; free before block 0: 0.25 s",
		"Track Camera: 0 blocks",
		"look at each other",
		"Preview of Briefing from 0.00 s",
		"Editor created: DialogueEditor (WBP_DevDialogueEditor_C)",
		"in the viewport: yes",
		"0.00 s: shot 0 of VE_Previous",
		"1.50 s: shot 2 of VE_Previous (speaker id 3)",
		"4.00 s: shot 4 of VE_Previous",
	};
	size_t From = 0;
	for (const char* Line : InOrder)
	{
		const size_t At = Log.find(Line, From);
		ASSERT_NE(At, std::string::npos) << Line << "\n" << Log;
		From = At;
	}
	EXPECT_EQ(Log.find("Editor created", Log.find("Editor created") + 1), std::string::npos);
	// Both heads have turned by the second second and hold there.
	EXPECT_NE(Log.find("0.00 s: BP_DevDialogueCharacter_C_0 head (pitch 0.0, yaw 0.0"), std::string::npos) << Log;
	EXPECT_NE(Log.find("2.02 s: BP_DevDialogueCharacter_C_1 head (pitch -17.5, yaw -16.7"), std::string::npos) << Log;
}
