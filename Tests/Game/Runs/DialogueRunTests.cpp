// The program itself on the dialogue development map: the subtitles with their times and speakers,
// the custom event, the completions and the flow walked by the director's choices.

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <string>

TEST(DialogueRun, SubtitlesEventsCompletionsAndTheFlowAreLoggedInOrder)
{
	const SaveRun::FTempFolder Folder("dialogue");
	std::string Log;
	const int ExitCode = SaveRun::RunProgram({"-map=/Game/Maps/Dev/MAP_DevDialogue", "-seconds=8", "-saved=" + (Folder.GetPath() / "Saved").string()},
		Folder.GetPath() / "run.log", Log);
	ASSERT_EQ(ExitCode, 0) << Log;

	const char* const InOrder[] = {
		"Subtitle at 0.27 s, Quillan: You came back.",
		"Subtitle at 1.77 s, Player: I always do.",
		"Event at 2.92 s: OpenGate",
		"Subtitle at 3.02 s, Quillan: Then open the gate.",
		"Playback completed, speaker Quillan",
		"Subtitle at 0.12 s, Captain Bastian: Patrol two, report in.",
		"Playback completed, speaker none",
		"Flow step 1: HUB offers Answer, Leave; choosing 0",
		"Flow step 2: Answer plays sequence Answer",
		"Flow step 3: HUB offers Answer, Leave; choosing 0",
		"Flow step 5: QuizDone plays sequence QuizDone",
		"Flow ended after 5 steps (more flow left: no)",
	};
	size_t From = 0;
	for (const char* Line : InOrder)
	{
		const size_t At = Log.find(Line, From);
		ASSERT_NE(At, std::string::npos) << Line << "\n" << Log;
		From = At;
	}
}
