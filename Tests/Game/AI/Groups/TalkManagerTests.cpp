// The talk manager of the AI manager on real timers and sounds of set lengths: registration and
// its bindings, the group in the first slot and groups of one, one speaker a group and the
// override, the priority ratchet and its reset, reused audio components, idle and combat timers,
// a member's death, timers that carry a slot index, and the allies' own registration.

#include "GroupsTestFixture.h"

#include "AI/AITalkManager.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/AudioComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"

// Registers tagged groups with the AI talk manager, sets off events by hand and checks who speaks,
// for how long and with which component. Slot order matters: apart from the allies' test, a group
// goes into slot 0 first so that the squad under test lands in slot 1, where event lines are
// heard. The manager chooses the speaker itself, so results are read from the listener bound to
// its begin and end events. Lengths of sounds and silences are passed by advancing the world, and
// counts of begun lines show whether a request was taken or refused.
class FTalkManagerTest : public FGroupsTest
{
protected:
	void SetUp() override
	{
		// Only the test's own events make lines: no player, and the enemy far out of sight.
		bWithPlayer = false;
		// The flag goes before this call and every use of World after it, because the base fixture
		// provides the world that the manager is then fetched from.
		FGroupsTest::SetUp();
		Talks = UPawnFunctionLibrary::GetAITalkManager(World->GetWorld());
		ASSERT_NE(Talks, nullptr);
		// It has no tags and is not handed to RegisterActor here, so besides being the target it
		// serves as the actor that belongs to no group.
		Enemy = SpawnMember(FVector(500000.0, 0.0, 100.0), {}, EAITeamIdByType::FRIENDLY_AI, false);
		// The two sounds differ in length, 1 s and 0.5 s, so a test can tell a line from a cue by
		// its end time as well as by its pointer.
		Line = MakeSound(1.f);
		Cue = MakeSound(0.5f);
		Listener = NewObject<UGroupsTestTalkListener>(GetTransientPackage());
		// The fixture is a plain C++ class whose pointers the garbage collector does not see, so
		// the listener is rooted while the manager's delegates refer to it.
		Listener->AddToRoot();
		Talks->OnTalkBegin.AddDynamic(Listener, &UGroupsTestTalkListener::OnTalkBegin);
		Talks->OnTalkEnd.AddDynamic(Listener, &UGroupsTestTalkListener::OnTalkEnd);
	}

	void TearDown() override
	{
		// Lifts the root set in SetUp so that the listener can be collected once the test is over.
		Listener->RemoveFromRoot();
		FGroupsTest::TearDown();
	}

	static USoundWave* MakeSound(float Duration)
	{
		USoundWave* Sound = NewObject<USoundWave>(GetTransientPackage());
		// The wave is given no audio data; this number alone is the length that the tests' timings
		// count on.
		Sound->Duration = Duration;
		return Sound;
	}

	// Count members of Tag, the first one with the group's own lines, all with every switch on.
	TArray<AGroupsTestCharacter*> AddGroup(const TCHAR* Tag, int32 Count, bool bWithBarks = true)
	{
		TArray<AGroupsTestCharacter*> Members;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Members.Add(SpawnMember(FVector(200.0 * Index, 400.0 * Talks->GetRegisteredGroups().Num(), 100.0), {Tag}));
			if (Index == 0 && bWithBarks)
			{
				// One call through the first member covers the whole group, and it comes before
				// that member is registered. Every bark is the 0.5 s cue, so whichever event
				// speaks, its line has the same length.
				Talks->SetBarksForGroup(Members[0], Cue, Cue, Cue, Cue, Cue, Cue, Cue);
			}
			// Members join one at a time in spawn order, so the returned array has the order of
			// registration. The tag here must be the one given at spawning, or the talk group and
			// the pawn's own group would differ.
			Talks->RegisterActor(Members.Last(), FName(Tag), true, true, true, true, true, true, true);
		}
		return Members;
	}

	// Tests use this because the actor passed to Talk need not be the one that speaks. It returns
	// the first speaking member in array order, or null when the group is silent.
	AActor* SpeakerOf(const TArray<AGroupsTestCharacter*>& Group) const
	{
		for (AGroupsTestCharacter* Member : Group)
		{
			if (Talks->IsSpeaking(Member))
			{
				return Member;
			}
		}
		return nullptr;
	}

	// Gives tests the component whose sight delegates they broadcast by hand in place of real
	// perception. The controller is not checked, so the pawn must already be possessed.
	static UAITargetsComponent* TargetsOf(const APawn* Pawn) { return ControllerOf(Pawn)->AITargetsComponent; }

	UAITalkManager* Talks = nullptr;
	AGroupsTestCharacter* Enemy = nullptr;
	USoundWave* Line = nullptr;
	USoundWave* Cue = nullptr;
	UGroupsTestTalkListener* Listener = nullptr;
};

TEST_F(FTalkManagerTest, TheFirstSlotAndGroupsOfOneSayNoEventLines)
{
	const TArray<AGroupsTestCharacter*> First = AddGroup(TEXT("GROUP_First"), 2);
	const TArray<AGroupsTestCharacter*> Squad = AddGroup(TEXT("GROUP_Squad"), 3);
	// Registration order fixes the slots: First is 0, Squad 1 and Single 2.
	const TArray<AGroupsTestCharacter*> Single = AddGroup(TEXT("GROUP_Single"), 1);
	ASSERT_EQ(Talks->GetRegisteredGroups().Num(), 3);
	EXPECT_EQ(Talks->FindGroupSlot(Squad[2]), 1);
	EXPECT_EQ(Talks->GetRegisteredGroups()[1].Members.Num(), 3);
	EXPECT_EQ(Talks->FindGroupSlot(Enemy), INDEX_NONE) << "no group";

	// The two silent groups separate the two reasons: the first has two members, so its silence
	// comes from its slot, while the single one sits in slot 2 and is quiet because of its size.
	TargetsOf(First[0])->OnTargetSpotted.Broadcast(Enemy, First[0]);
	TargetsOf(Single[0])->OnTargetSpotted.Broadcast(Enemy, Single[0]);
	EXPECT_TRUE(Listener->Began.IsEmpty()) << "the first slot and a group of one stay quiet";
	TargetsOf(Squad[1])->OnTargetSpotted.Broadcast(Enemy, Squad[1]);
	ASSERT_EQ(Listener->Began.Num(), 1);
	EXPECT_TRUE(Squad.Contains(Listener->Began[0])) << "a member of the squad, not necessarily the spotter";

	// A scripted line goes through a group of one all the same; an actor without a group says nothing.
	Talks->Talk(Enemy, Line, false);
	Talks->Talk(Single[0], Line, false);
	EXPECT_TRUE(Talks->IsSpeaking(Single[0]));
	// Slot 2 is the group of one, so this adds nothing. The total of two is the squad's spotted
	// line and the single member's scripted line.
	Talks->OnIdleConversation(2);
	EXPECT_EQ(Listener->Began.Num(), 2);
}

TEST_F(FTalkManagerTest, OneMemberSpeaksAtATimeAndAnOverrideCutsTheLineShort)
{
	AddGroup(TEXT("GROUP_First"), 1);
	const TArray<AGroupsTestCharacter*> Squad = AddGroup(TEXT("GROUP_Squad"), 3);
	Talks->Talk(Squad[0], Line, false);
	AActor* Speaker = SpeakerOf(Squad);
	ASSERT_NE(Speaker, nullptr);
	EXPECT_TRUE(Talks->IsGroupTalking(TEXT("GROUP_Squad")));
	// The world has not advanced since Talk, so this is also the moment the line began.
	const double Started = World->GetWorld()->GetTimeSeconds();

	Talks->Talk(Squad[1], Cue, false);
	EXPECT_EQ(Listener->Began.Num(), 1) << "the group is talking";
	Talks->Talk(Squad[1], Cue, true);
	ASSERT_EQ(Listener->Began.Num(), 2);
	// The override may pick the same member again. With a new speaker the old one must have no
	// active talk (true equals true); with the same one it must still have one, now for the cue
	// (false equals false).
	EXPECT_EQ(Talks->FindActiveTalk(Speaker) == nullptr, Listener->Began[1] != Speaker) << "the old line stopped";
	World->AdvanceSeconds(1.05);
	// The first speaker's end still comes when it was first due, after one second.
	ASSERT_GE(Listener->Ended.Num(), 1);
	EXPECT_TRUE(Listener->Ended.Contains(Speaker));
	// EndTimes runs parallel to Ended, so the index of the speaker's first end notice also finds
	// its time.
	EXPECT_NEAR(Listener->EndTimes[Listener->Ended.Find(Speaker)] - Started, 1.0, 0.05);
	// Together with the 1.05 s before, 3.65 s have passed. The group counts as talking through the
	// silence after a line, not just while sound plays.
	World->AdvanceSeconds(2.6);
	EXPECT_FALSE(Talks->IsGroupTalking(TEXT("GROUP_Squad"))) << "line and silence are over";
	Talks->Talk(Squad[0], Line, false);
	EXPECT_EQ(Listener->Began.Num(), 3);
}

TEST_F(FTalkManagerTest, PrioritiesOnlyComeDownWhenTheLeaderHasNoTargetsLeft)
{
	Talks->bRespectPriority = true;
	Talks->PriorityTalkData.Add(ETalkType::TargetCombat, 5);
	Talks->PriorityTalkData.Add(ETalkType::Idle, 1);
	Talks->PriorityTalkData.Add(ETalkType::ManDown, 7);
	// A request without a sound takes its line from here. With this entry present, the refused
	// idle request below can only be due to its priority.
	Talks->TalkData.Add(ETalkType::Idle, Line);
	AddGroup(TEXT("GROUP_First"), 1);
	const TArray<AGroupsTestCharacter*> Squad = AddGroup(TEXT("GROUP_Squad"), 3);
	const FName Tag(TEXT("GROUP_Squad"));
	// 3.2 s outlasts either sound and the silence after it, so a later refusal cannot come from a
	// group that is still talking.
	const auto Quiet = [this] { World->AdvanceSeconds(3.2); };

	Talks->RequestTalk(ETalkType::TargetCombat, 1, Cue, false);
	ASSERT_NE(Talks->FindGroupPriority(Tag), nullptr);
	// The lookup gives a pointer that is null until the group has a priority, hence the check
	// before reading it.
	EXPECT_EQ(*Talks->FindGroupPriority(Tag), 5);
	Quiet();
	// Idle is worth 1 and the squad stands at 5, so this is refused; the combat request below, 5
	// against 5, is let through.
	Talks->RequestTalk(ETalkType::Idle, 1, nullptr, false);
	EXPECT_EQ(Listener->Began.Num(), 1) << "a lower priority is refused";
	Talks->RequestTalk(ETalkType::TargetCombat, 1, Cue, false);
	EXPECT_EQ(Listener->Began.Num(), 2) << "an equal one passes";
	Quiet();

	// The squad's leader loses its last target: the ratchet resets.
	AAIGroupLeader* Leader = LeaderOf(Squad[0]);
	ASSERT_NE(Leader, nullptr);
	Leader->AddTarget(Enemy);
	// The target is added first so that destroying it takes the leader from one target to none,
	// which is what brings the priority back to 0 and lets idle's 1 pass.
	Leader->ProcessTargetDestroy(Enemy);
	EXPECT_EQ(*Talks->FindGroupPriority(Tag), 0);
	Talks->RequestTalk(ETalkType::Idle, 1, nullptr, false);
	EXPECT_EQ(Listener->Began.Num(), 3);

	// Nobody able to speak: nothing plays, the priority is raised all the same.
	const TArray<AGroupsTestCharacter*> Asleep = AddGroup(TEXT("GROUP_Asleep"), 2);
	for (AGroupsTestCharacter* Member : Asleep)
	{
		// Deactivated members stay registered but cannot be picked as speakers.
		Member->FindComponentByClass<UGameplayActivationComponent>()->DeactivateOwner(true);
	}
	// Slot 2 is the sleeping group. Its priority goes to 7 although no line begins, so raising it
	// does not depend on finding a speaker.
	Talks->RequestTalk(ETalkType::ManDown, 2, Cue, false);
	EXPECT_EQ(Listener->Began.Num(), 3);
	ASSERT_NE(Talks->FindGroupPriority(TEXT("GROUP_Asleep")), nullptr);
	EXPECT_EQ(*Talks->FindGroupPriority(TEXT("GROUP_Asleep")), 7);
}

TEST_F(FTalkManagerTest, AudioComponentsGoBackToThePoolAndServeTheNextSpeaker)
{
	AddGroup(TEXT("GROUP_First"), 1);
	const TArray<AGroupsTestCharacter*> Squad = AddGroup(TEXT("GROUP_Squad"), 2);
	const TArray<AGroupsTestCharacter*> Other = AddGroup(TEXT("GROUP_Other"), 2);
	Talks->Talk(Squad[0], Line, false);
	AActor* Speaker = SpeakerOf(Squad);
	ASSERT_NE(Speaker, nullptr);
	// The pointer is kept past the end of the line so that the next speaker's component can be
	// compared with it.
	UAudioComponent* Audio = Talks->FindActiveTalk(Speaker)->AudioComponent.Get();
	ASSERT_NE(Audio, nullptr);
	EXPECT_EQ(Audio->GetAttachParent(), Speaker->FindComponentByClass<USkeletalMeshComponent>());
	EXPECT_EQ(Audio->Sound.Get(), Line);
	EXPECT_EQ(Talks->GetNumFreeAudioComponents(), 0);
	// The component is back only after the 1 s line is over, and 3.2 s covers the silence too.
	World->AdvanceSeconds(3.2);
	EXPECT_EQ(Talks->GetNumFreeAudioComponents(), 1);
	EXPECT_EQ(Audio->GetAttachParent(), nullptr) << "detached when released";

	// Another group and another sound show that a pooled component keeps neither its old owner's
	// mesh nor its old wave.
	Talks->Talk(Other[0], Cue, false);
	AActor* Next = SpeakerOf(Other);
	ASSERT_NE(Next, nullptr);
	EXPECT_EQ(Talks->FindActiveTalk(Next)->AudioComponent.Get(), Audio) << "the pooled one, re-attached";
	EXPECT_EQ(Audio->GetAttachParent(), Next->FindComponentByClass<USkeletalMeshComponent>());
	EXPECT_EQ(Audio->Sound.Get(), Cue);
	EXPECT_EQ(Talks->GetNumFreeAudioComponents(), 0);
}

TEST_F(FTalkManagerTest, IdleAndCombatTimersRunUntilTheGroupIsDownToOne)
{
	Talks->TalkData.Add(ETalkType::Idle, Line);
	Talks->TalkData.Add(ETalkType::TargetCombat, Cue);
	AddGroup(TEXT("GROUP_First"), 1);
	const TArray<AGroupsTestCharacter*> Squad = AddGroup(TEXT("GROUP_Squad"), 3);
	const FName Tag(TEXT("GROUP_Squad"));
	// Registration alone starts the idle timer; the combat loop waits for a target to be seen.
	EXPECT_TRUE(Talks->HasIdleConversationTimer(Tag));
	EXPECT_FALSE(Talks->HasCombatLoopTimer(Tag));
	World->AdvanceSeconds(12.5);
	EXPECT_FALSE(Listener->Began.IsEmpty()) << "idle talk within the longest delay";

	TargetsOf(Squad[0])->OnTargetSeen.Broadcast(Enemy, Squad[0], false);
	EXPECT_TRUE(Talks->HasCombatLoopTimer(Tag));
	// Idle delays vary, so the number of lines so far is not fixed and the check below asks only
	// for more than this.
	const int32 Before = Listener->Began.Num();
	World->AdvanceSeconds(6.0);
	EXPECT_GT(Listener->Began.Num(), Before) << "combat chatter";

	// Down to one member: both timers stop.
	Squad[0]->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	Squad[1]->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_FALSE(Talks->HasIdleConversationTimer(Tag));
	EXPECT_FALSE(Talks->HasCombatLoopTimer(Tag));
	// The lines stay while one member lives; they go with the last member, as the next test shows.
	EXPECT_TRUE(Talks->HasBarks(Tag));
}

TEST_F(FTalkManagerTest, TheOthersCallOutADeathAndTheLastDeathEndsTheGroup)
{
	AddGroup(TEXT("GROUP_First"), 1);
	const TArray<AGroupsTestCharacter*> Squad = AddGroup(TEXT("GROUP_Squad"), 3);
	const FName Tag(TEXT("GROUP_Squad"));
	Squad[0]->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	ASSERT_EQ(Listener->Began.Num(), 1) << "a man-down line";
	EXPECT_NE(Listener->Began[0], Squad[0]);
	EXPECT_EQ(Talks->GetRegisteredGroups()[1].Members.Num(), 2);
	// Waits out the man-down line and its silence, so the second death meets a quiet group and its
	// lack of an answer comes from size alone.
	World->AdvanceSeconds(3.2);
	Squad[1]->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_EQ(Listener->Began.Num(), 1) << "nobody left to answer";
	// With no member left the group gives up its slot and its barks, and two registered groups
	// become one.
	Squad[2]->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	EXPECT_EQ(Talks->GetRegisteredGroups().Num(), 1);
	EXPECT_FALSE(Talks->HasBarks(Tag));
	EXPECT_EQ(Talks->FindGroupSlot(Squad[2]), INDEX_NONE);
}

TEST_F(FTalkManagerTest, ATimerSlotIndexIsWhateverGroupHoldsThatSlotNow)
{
	AddGroup(TEXT("GROUP_First"), 2);
	const TArray<AGroupsTestCharacter*> Middle = AddGroup(TEXT("GROUP_Middle"), 2);
	const TArray<AGroupsTestCharacter*> Last = AddGroup(TEXT("GROUP_Last"), 2);
	for (AGroupsTestCharacter* Member : Middle)
	{
		Member->Health->ForceDeath(FVector::ZeroVector, NAME_None);
	}
	World->AdvanceSeconds(3.2);
	ASSERT_EQ(Talks->GetRegisteredGroups().Num(), 2);
	EXPECT_EQ(Talks->FindGroupSlot(Last[0]), 1) << "moved down";
	// Counts from here on, so lines set off by the deaths above do not matter.
	const int32 Before = Listener->Began.Num();
	// The tag names a living group, but slot 2 is past the end of the two groups left, so nothing
	// is said: the tag does not stand in for a stale index.
	Talks->CombatLoop(2, TEXT("GROUP_Last"));
	EXPECT_EQ(Listener->Began.Num(), Before) << "no slot 2 any more";
	// Slot and tag disagree on purpose. The tag's own group is in slot 0, yet a member of the last
	// group speaks, so the slot decides.
	Talks->CombatLoop(1, TEXT("GROUP_First"));
	ASSERT_EQ(Listener->Began.Num(), Before + 1);
	EXPECT_TRUE(Last.Contains(Listener->Began.Last())) << "slot 1 is the last group now";
}

TEST_F(FTalkManagerTest, AlliesRegisterThemselvesWithTheirGroupAtBeginPlay)
{
	AGroupsTestFriendly* Ally = World->Spawn<AGroupsTestFriendly>(AGroupsTestFriendly::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
	AGroupsTestFriendly* Second = World->Spawn<AGroupsTestFriendly>(AGroupsTestFriendly::StaticClass(), FTransform(FVector(300.0, 0.0, 100.0)));
	ASSERT_TRUE(Ally && Second);
	ASSERT_NE(LeaderOf(Ally), nullptr);
	EXPECT_EQ(LeaderOf(Ally), LeaderOf(Second));
	// Nothing was registered by hand, so this one group comes from the allies themselves and holds
	// slot 0. The scripted line below still plays there, since only event lines are held back in
	// that slot.
	ASSERT_EQ(Talks->GetRegisteredGroups().Num(), 1);
	EXPECT_EQ(Talks->GetRegisteredGroups()[0].GroupTag, AGroupsTestFriendly::GroupName);
	EXPECT_EQ(Talks->GetRegisteredGroups()[0].Members.Num(), 2);
	// The end of its play keeps it in its group but ends its line.
	Talks->Talk(Ally, Line, false);
	ASSERT_EQ(Listener->Began.Num(), 1);
	AActor* Speaker = Listener->Began[0];
	Speaker->Destroy();
	EXPECT_FALSE(Talks->IsSpeaking(Speaker));
	// The group is free at once: a line cut off this way leaves no silence to wait out.
	EXPECT_FALSE(Talks->IsGroupTalking(AGroupsTestFriendly::GroupName));
	EXPECT_TRUE(Listener->Ended.IsEmpty()) << "no end notice for an actor that left";
}
