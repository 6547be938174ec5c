// Conversations with an NPC on a ticking world: whether the player may talk, the wait until the
// player is ready, a first-person topic conversation from its start to its blend out, the choices,
// distance dialogues, blueprint plays and the level scripts' asynchronous actions.

#include "Abilities/GameplayAbilityTypes.h"
#include "Blueprint/UserWidget.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Components/BoxComponent.h"
#include "ConversationTestTypes.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/Async/AsyncRequestDialogue.h"
#include "Dialogue/Async/PlayDialogueFlowDelay.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/Flow/InteractiveFlowLinear.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/HUDWidget.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Player/GameNativeTags.h"
#include "PlayerAtOriginTest.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"

// Fixture with a player at the origin, a HUD wired to the controller and the game mode's dialogue
// player, and one talking NPC in front of the player. The listener is bound to four of the NPC's
// delegates, so TakeLog shows what was announced and in which order. The tests start a
// conversation with OnInteractFPPEvent, move it on with world steps or direct ticks, and read its
// phase.
class ConversationTest : public FPlayerAtOriginTest
{
protected:
	void SetUp() override
	{
		SetUpPlayerAtOrigin(true, APlayerTestMyGameMode::StaticClass());
		// An ASSERT inside a helper returns from that helper only, so without this check the
		// set-up would go on with a missing player or world.
		if (HasFatalFailure())
		{
			return;
		}
		// The conversation takes the move input itself.
		Controller->ResetIgnoreMoveInput();
		// A fixed seed makes the random dialogue picks the same in each run.
		FMath::RandInit(11);
		HUD = CreateWidget<UHUDWidget>(Controller, UHUDWidget::StaticClass());
		Controller->HUDObject = HUD;
		GameMode = Cast<AMyGameMode>(World->GetWorld()->GetAuthGameMode());
		ASSERT_NE(GameMode, nullptr);
		// The dialogue player and the controller must share this HUD, because the tests choose
		// options by calling it directly.
		GameMode->GetDialoguePlayer()->SetHudWidget(HUD);
		Npc = SpawnNpc<AConversationTestNPC>(FVector(200.0, 0.0, 0.0));
		ASSERT_NE(Npc, nullptr);
		Dialogue = Npc->Dialogue;
		Listener = NewObject<UConversationTestListener>();
		// The fixture is no UObject and its raw pointer keeps nothing alive, so the listener is
		// rooted against garbage collection until TearDown.
		Listener->AddToRoot();
		Dialogue->OnDialogueOptionChosen.AddDynamic(Listener, &UConversationTestListener::OnOptionChosen);
		Dialogue->OnInteractionFinishedEvent.AddDynamic(Listener, &UConversationTestListener::OnFinished);
		Dialogue->OnDialogueFlowEnded.AddDynamic(Listener, &UConversationTestListener::OnFlowEnded);
		Dialogue->OnDialogueEndedEvent.AddDynamic(Listener, &UConversationTestListener::OnEnded);
	}

	void TearDown() override
	{
		// Listener is still null when SetUp stopped early, and TearDown runs even then.
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		FPlayerAtOriginTest::TearDown();
	}

	// T needs a member named Dialogue. The yaw of 180 turns the NPC towards negative X, so one
	// placed at (200, 0, 0) faces the player at the origin. Returns null when the spawn fails,
	// which callers assert on.
	template<typename T>
	T* SpawnNpc(const FVector& At, TSubclassOf<AInteractiveDialogueTopicData> Topic = AConversationTopicData::StaticClass())
	{
		T* Spawned = World->Spawn<T>(T::StaticClass(), FTransform(FRotator(0.0, 180.0, 0.0), At));
		if (Spawned)
		{
			Spawned->Dialogue->SetInteractionTopicDialogue(Topic);
			Spawned->Dialogue->Activate();
		}
		return Spawned;
	}

	// Looks up the world's data actor for the class, the same one the dialogue component works
	// with. A test can therefore change its fields and see the conversation follow; such a change
	// also lasts into the later cases of the same test.
	template<typename T>
	T* Data()
	{
		return Cast<T>(UGlobalFunctionLibrary::GetDialogue(T::StaticClass(), World->GetWorld()));
	}

	// A flow of one node that plays Sequence of the flow data itself.
	void GiveFlow(AInteractiveDialogueTopicData* Flow, const TCHAR* Sequence)
	{
		// The flow data is the node's outer. The node gets no connection onward, so the flow ends
		// once its sequence is over.
		UInteractiveFlowLinear* Node = NewObject<UInteractiveFlowLinear>(Flow);
		Node->FlowSequence.SequenceFile = Flow->GetClass();
		Node->FlowSequence.SequenceName = FName(Sequence);
		FFlowConnection Start;
		Start.Target = Node;
		// Replaces any earlier start, so a second call leaves one node to play, not two.
		Flow->StartingConnections = {Start};
	}

	// The game mode's player, which conversations use. Distance dialogues and blueprint plays use
	// the component's own DialoguePlayerComponent instead, and several tests check that the two
	// stay apart.
	UDialoguePlayerComponent* MainPlayer() const { return GameMode->GetDialoguePlayer(); }

	// Joins the entries and empties the log, so each check sees only what was announced since the
	// previous call.
	FString TakeLog()
	{
		const FString Joined = FString::Join(Listener->Log, TEXT(" | "));
		Listener->Log.Reset();
		return Joined;
	}

	// Steps until the phase is reached (at most Seconds).
	bool RunUntil(EInteractiveDialoguePhase Phase, double Seconds = 5.0)
	{
		// The phase is read before each step, so a phase already reached costs no time. Waited
		// grows by 1/60 per step, which makes the default 5 s about 300 steps. A phase entered and
		// left within one step goes unnoticed.
		for (double Waited = 0.0; Waited < Seconds; Waited += 1.0 / 60.0)
		{
			if (Dialogue->GetDialoguePhase() == Phase)
			{
				return true;
			}
			World->Step();
		}
		// Looks once more, because the last step of the loop may have been the one that reached
		// the phase.
		return Dialogue->GetDialoguePhase() == Phase;
	}

	bool HasDialogueTag() const { return Player->AbilitySystemComponent && Player->AbilitySystemComponent->HasMatchingGameplayTag(TAG_PlayerState_Dialogue); }

	AMyGameMode* GameMode = nullptr;
	UHUDWidget* HUD = nullptr;
	AConversationTestNPC* Npc = nullptr;
	UDialogueInteractiveComponent* Dialogue = nullptr;
	UConversationTestListener* Listener = nullptr;
};

// ---- Whether the player may talk ----

TEST_F(ConversationTest, CanInteractNeedsPressModeAnActiveComponentAndADialogueWithFlowLeft)
{
	AConversationFlowData* SingleUse = Data<AConversationFlowData>();
	ASSERT_NE(SingleUse, nullptr);
	// This flow has no node to play, so marking it single-use is enough to make it count as used
	// up. Only the last case switches the NPC to it.
	SingleUse->SetIsSingleUseDialogue(true);
	struct FCase
	{
		const TCHAR* Name;
		TFunction<void()> Arrange;
		bool bCanInteract;
	};
	const FCase Cases[] = {
		{TEXT("topic dialogue"), [] {}, true},
		{TEXT("distance mode"), [this] { Dialogue->SetDialogueInteractionType(EDialogueInteractionType::Distance, false); }, false},
		{TEXT("no dialogue"), [this] { Dialogue->SetInteractionTopicDialogue(nullptr); }, false},
		{TEXT("inactive"), [this] { Dialogue->Deactivate(); }, false},
		{TEXT("single-use flow used up"), [this] { Dialogue->SetInteractionTopicDialogue(AConversationFlowData::StaticClass()); }, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The cases share one NPC and each spoils something different, so mode, topic and
		// activation are all restored before the next one is arranged.
		Dialogue->SetDialogueInteractionType(EDialogueInteractionType::Press, false);
		Dialogue->SetInteractionTopicDialogue(AConversationTopicData::StaticClass());
		Dialogue->Activate();
		Case.Arrange();
		EXPECT_EQ(Dialogue->CanInteract(), Case.bCanInteract);
	}
}

// ---- The start waits for a ready player ----

TEST_F(ConversationTest, AStartWaitsWhileThePlayerIsNotReadyAndIsRetriedEachFrame)
{
	UFPPMovementComponent* Movement = Player->GetFPPMovementComponent();
	ASSERT_NE(Movement, nullptr);
	ASSERT_NE(Player->WeaponComponent, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		TFunction<void()> Arrange;
		bool bStarts;
	};
	// The first two cases pin the velocity limit: 0.01 on each axis still counts as standing, with
	// either sign, while 0.0101 on a single axis is enough to wait. The others each break one
	// further condition on an otherwise ready player.
	const FCase Cases[] = {
		{TEXT("velocity 0.01 on every axis"), [Movement] { Movement->Velocity = FVector(0.01, -0.01, 0.01); }, true},
		{TEXT("velocity 0.0101 on one axis"), [Movement] { Movement->Velocity = FVector(0.0, 0.0101, 0.0); }, false},
		{TEXT("falling"), [Movement] { Movement->SetMovementMode(MOVE_Falling); }, false},
		{TEXT("equipping"), [this] { Player->WeaponComponent->SetWeaponEquipState(EWeaponEquipState::Equipping); }, false},
		{TEXT("unequipping"), [this] { Player->WeaponComponent->SetWeaponEquipState(EWeaponEquipState::Unequipping); }, false},
		{TEXT("weapon action"), [this] { Player->WeaponComponent->SetWeaponEquipState(EWeaponEquipState::Action); }, false},
		{TEXT("busy with an interaction"), [this] {
			 // With something else than this NPC.
			 Player->PawnInteractionComponent->bIsInteracting = true;
			 Player->PawnInteractionComponent->InteractionWith = nullptr;
		 },
			false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Flying has no gravity, so a player without ground under it stays where it is and keeps
		// the velocity the case sets.
		Movement->SetMovementMode(MOVE_Flying);
		Movement->Velocity = FVector::ZeroVector;
		Player->WeaponComponent->SetWeaponEquipState(EWeaponEquipState::Unequipped);
		Player->PawnInteractionComponent->bIsInteracting = false;
		Case.Arrange();
		// The first attempt is made inside this call, so its outcome can be read without a world
		// step.
		Dialogue->OnInteractFPPEvent(Player);
		EXPECT_EQ(Dialogue->IsStartPending(), !Case.bStarts);
		EXPECT_EQ(Dialogue->GetDialoguePhase(), Case.bStarts ? EInteractiveDialoguePhase::BLEND_IN : EInteractiveDialoguePhase::INACTIVE);
		// The move input is taken as soon as the start is asked for, even while it is still
		// waiting; otherwise the player could keep walking and never become ready.
		EXPECT_TRUE(Controller->IsMoveInputIgnored());
		if (!Case.bStarts)
		{
			// Ready again: the next frame's retry starts it.
			Movement->SetMovementMode(MOVE_Flying);
			Movement->Velocity = FVector::ZeroVector;
			Player->WeaponComponent->SetWeaponEquipState(EWeaponEquipState::Unequipped);
			Player->PawnInteractionComponent->bIsInteracting = false;
			World->Step();
			EXPECT_FALSE(Dialogue->IsStartPending());
			// Any phase but INACTIVE will do, since the step that retries the start may also move
			// the conversation on.
			EXPECT_NE(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::INACTIVE);
		}
		Dialogue->ForceEndDialogue(false);
		ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::INACTIVE));
		// The engine counts the requests to ignore move input. A retry that took the input a
		// second time would leave the count above zero and show up here.
		EXPECT_FALSE(Controller->IsMoveInputIgnored());
	}
}

TEST_F(ConversationTest, AStartThatCannotGoOnGivesTheMoveInputBackAndLeavesTheHUDAlone)
{
	// This NPC has no look-at component, so its start fails for good. That must be told apart from
	// a player who is not ready yet, for whom the start would be kept pending.
	AConversationTestNPCWithoutLookAt* Mute = SpawnNpc<AConversationTestNPCWithoutLookAt>(FVector(-200.0, 0.0, 0.0));
	ASSERT_NE(Mute, nullptr);
	// The HUD is shown first, so a start that hid it before finding out that it cannot go on would
	// be noticed.
	HUD->ShowHUD(true, true, true);
	Mute->Dialogue->OnInteractFPPEvent(Player);
	EXPECT_EQ(Mute->Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::INACTIVE);
	EXPECT_FALSE(Controller->IsMoveInputIgnored()) << "no look-at";
	EXPECT_TRUE(HUD->IsShowingHud());
	EXPECT_FALSE(HasDialogueTag());

	// A pending start whose component goes inactive is dropped, not retried for ever.
	Player->PawnInteractionComponent->bIsInteracting = true;
	Dialogue->OnInteractFPPEvent(Player);
	ASSERT_TRUE(Dialogue->IsStartPending());
	Dialogue->Deactivate();
	World->Step();
	EXPECT_FALSE(Dialogue->IsStartPending());
	EXPECT_FALSE(Controller->IsMoveInputIgnored());
	// The player is made ready and given three frames: a start that had merely been hidden, not
	// dropped, would run now.
	Player->PawnInteractionComponent->bIsInteracting = false;
	World->Step(3);
	EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::INACTIVE);
}

// ---- A first-person topic conversation ----

TEST_F(ConversationTest, AFirstPersonTopicConversationRunsFromItsStartToItsBlendOut)
{
	// The two axes get different values, so a mix-up would show: scaled by 0.33 they become 0.66
	// and 0.33.
	Controller->LookSensitivityX = 2.f;
	Controller->LookSensitivityY = 1.f;
	Dialogue->OnInteractFPPEvent(Player);
	ASSERT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_IN);
	EXPECT_EQ(Dialogue->GetCameraStyle(), EDialogueCameraStyle::FPP);
	EXPECT_TRUE(HasDialogueTag());
	EXPECT_EQ(Dialogue->GetAttitudeState(), 1);
	// The block keeps the player from starting another interaction; the count has to be back at 0
	// when the conversation is closed.
	EXPECT_EQ(Player->PawnInteractionComponent->InteractionBlockCount, 1);
	EXPECT_EQ(Npc->Camera->GetAttachParent(), nullptr) << "the interactive camera is detached for the blend";

	// The blend in lasts InteractionBlendTime (1 s), then "Hello" plays with the look limited.
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::TALKING, 1.2));
	EXPECT_TRUE(MainPlayer()->IsPlaying());
	EXPECT_TRUE(Controller->IsCameraBlocked());
	EXPECT_FLOAT_EQ(Controller->GetBlockYawLimit(), 12.f);
	EXPECT_FLOAT_EQ(Controller->GetBlockPitchLimit(), 12.f);
	EXPECT_FLOAT_EQ(Controller->LookSensitivityX, 2.f * 0.33f);
	EXPECT_FLOAT_EQ(Controller->LookSensitivityY, 0.33f);

	// After it the topics are offered, with "Leave" last.
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::CHOOSING));
	const TArray<FDialogueOption>& Offered = Dialogue->GetTopicOptions();
	// The five slots of the topic data shrink to the two that hold a topic, and the leave dialogue
	// is added behind them. Leave is therefore at position 2.
	ASSERT_EQ(Offered.Num(), 3);
	EXPECT_EQ(Offered[0].OptionText.ToString(), TEXT("Weather"));
	EXPECT_TRUE(Offered[0].bIsAvailable);
	EXPECT_EQ(Offered[1].OptionText.ToString(), TEXT("Road"));
	EXPECT_TRUE(Offered[1].bIsRecommended);
	EXPECT_EQ(Offered[2].OptionText.ToString(), TEXT("Leave"));

	// Positions outside the list are ignored; a choice is announced for the topic, then the list.
	HUD->ChooseOption(7);
	EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::CHOOSING);
	HUD->ChooseOption(1);
	// The first press has already left the choosing phase, so this one finds nothing to choose.
	HUD->ChooseOption(1);
	EXPECT_EQ(TakeLog(), TEXT("chosen ConversationRoadData 1 | chosen ConversationTopicData 1")) << "the second press does nothing";
	EXPECT_EQ(Dialogue->GetCurrentDialogue(), TSubclassOf<AInteractiveDialogueData>(AConversationRoadData::StaticClass()));

	// Road plays, then with three entries the topics come back without "Hello" again.
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::TALKING));
	// Waiting for TALKING first matters: a bare wait for CHOOSING could be met by the list that
	// was just answered.
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::CHOOSING));
	// The topics are offered for the second time here. Lowering the look sensitivity again would
	// give 2 * 0.33 * 0.33, about 0.22, instead of 0.66.
	EXPECT_EQ(Controller->LookSensitivityX, 2.f * 0.33f) << "the sensitivities were lowered once";

	// Leave plays "Bye" and ends the conversation; the first-person blend out runs 0.75 s.
	HUD->ChooseOption(2);
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::BLEND_OUT));
	// Leaving is announced for the list alone, unlike a topic, which is announced for its own
	// dialogue as well. "ended" already comes when the blend out begins.
	EXPECT_EQ(TakeLog(), TEXT("chosen ConversationTopicData 2 | ended"));
	// Camera limit and sensitivity are given back at the start of the blend out, so the player can
	// look around during it, while the tag stays until the end.
	EXPECT_FALSE(Controller->IsCameraBlocked());
	EXPECT_FLOAT_EQ(Controller->LookSensitivityX, 2.f);
	EXPECT_TRUE(HasDialogueTag()) << "until the conversation is closed";
	// The limit of 0.9 s is the 0.75 s blend out with a little slack. "finished" is announced only
	// at this point, when the conversation is really closed.
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::INACTIVE, 0.9));
	EXPECT_EQ(TakeLog(), TEXT("finished"));
	EXPECT_FALSE(HasDialogueTag());
	EXPECT_EQ(Dialogue->GetAttitudeState(), 0);
	EXPECT_EQ(Dialogue->GetCameraStyle(), EDialogueCameraStyle::None);
	EXPECT_EQ(Player->PawnInteractionComponent->InteractionBlockCount, 0) << "the player may interact again";
	EXPECT_EQ(Npc->Camera->GetAttachParent(), Npc->GetRootComponent()) << "the camera follows its NPC again";
	EXPECT_FALSE(Controller->IsMoveInputIgnored());
	// The whole state has been put back, so the same NPC can be talked to a second time.
	EXPECT_TRUE(Dialogue->CanInteract());
}

// Ticks the component by hand, which makes the frame length exact. Three frames add up to 0.75 s,
// the full blend out, and the phase still holds; the fourth closes it. A quarter is exact in
// binary, so rounding plays no part at the limit.
TEST_F(ConversationTest, TheBlendOutEndsOnTheFourthFrameOfAQuarterSecond)
{
	Dialogue->OnInteractFPPEvent(Player);
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::TALKING));
	// Ending the conversation during the greeting goes straight to the blend out, without playing
	// the leave dialogue.
	Dialogue->ForceEndDialogue(false);
	ASSERT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_OUT);
	for (int32 Frame = 1; Frame <= 3; ++Frame)
	{
		Dialogue->TickComponent(0.25f, LEVELTICK_All, nullptr);
		EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_OUT) << Frame;
	}
	Dialogue->TickComponent(0.25f, LEVELTICK_All, nullptr);
	EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::INACTIVE);
}

TEST_F(ConversationTest, TopicListsOfAtMostTwoEntriesAreChosenAtTheStart)
{
	AConversationTopicData* Topic = Data<AConversationTopicData>();
	ASSERT_NE(Topic, nullptr);
	// Counts the entries a list would show. {0, -1} with Leave makes two, as does {0, 1} without
	// it, and the first topic is then played at once. {0, 1} with Leave makes three, so the
	// greeting plays and the list is offered.
	struct FCase
	{
		const TCHAR* Name;
		TArray<int32> Slots;
		bool bLeave;
		bool bAuto;
		TSubclassOf<AInteractiveDialogueData> FirstPlayed;
	};
	const FCase Cases[] = {
		{TEXT("one topic and Leave"), {0, -1}, true, true, AConversationWeatherData::StaticClass()},
		{TEXT("two topics"), {0, 1}, false, true, AConversationWeatherData::StaticClass()},
		{TEXT("two topics and Leave"), {0, 1}, true, true, AConversationTopicData::StaticClass()},
		{TEXT("two topics, no automatic choice"), {0, 1}, false, false, AConversationTopicData::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The data actor is shared by the cases, so all three settings are written each time and
		// none is left over from the case before.
		Topic->OptionsAtSlots = Case.Slots;
		Topic->bShouldAddLeaveDialogueIfSet = Case.bLeave;
		Topic->bAutoChooseWhenOneOption = Case.bAuto;
		Dialogue->OnInteractFPPEvent(Player);
		ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::TALKING));
		EXPECT_EQ(Dialogue->GetCurrentDialogue(), Case.FirstPlayed) << "the greeting plays only before a list that is shown";
		// With the automatic choice off, even a list of two entries has to be offered and waited
		// on.
		if (!Case.bAuto)
		{
			ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::CHOOSING));
			EXPECT_EQ(Dialogue->GetTopicOptions().Num(), 2);
		}
		Dialogue->ForceEndDialogue(false);
		ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::INACTIVE));
		// Throws away this case's entries; the announcements are not what is tested here.
		TakeLog();
	}
}

// ---- Distance dialogues ----

TEST_F(ConversationTest, RandomDistancePicksNeverRepeatTheLastOne)
{
	// Three distinct classes are needed because IndexOfByKey finds a pick by its class; a class
	// listed twice would be reported at its first place.
	Dialogue->DialoguesToStartWhenClose = {AConversationFlowData::StaticClass(), AConversationOtherFlowData::StaticClass(), AConversationThirdFlowData::StaticClass()};
	int32 Last = Dialogue->GetLastRandomDialogueIndex();
	// The remembered index starts at 0, so the first entry cannot be the very first pick either.
	EXPECT_EQ(Last, 0);
	for (int32 Pick = 0; Pick < 60; ++Pick)
	{
		const TSubclassOf<AInteractiveDialogueTopicData> Picked = Dialogue->PickDistanceDialogue();
		const int32 Index = Dialogue->DialoguesToStartWhenClose.IndexOfByKey(Picked);
		ASSERT_NE(Index, INDEX_NONE);
		EXPECT_NE(Index, Last) << Pick;
		Last = Dialogue->GetLastRandomDialogueIndex();
		EXPECT_EQ(Last, Index);
	}
	EXPECT_EQ(Dialogue->DialoguesToStartWhenClose.Num(), 3) << "StartRandom keeps the list";

	// One entry is picked every time.
	Dialogue->DialoguesToStartWhenClose = {AConversationFlowData::StaticClass()};
	EXPECT_EQ(Dialogue->PickDistanceDialogue(), TSubclassOf<AInteractiveDialogueTopicData>(AConversationFlowData::StaticClass()));
	EXPECT_EQ(Dialogue->PickDistanceDialogue(), TSubclassOf<AInteractiveDialogueTopicData>(AConversationFlowData::StaticClass()));
}

TEST_F(ConversationTest, ADistanceDialogueStartsBelowTheStartDistanceAndStopsBeyondTheEndDistance)
{
	AConversationFlowData* Flow = Data<AConversationFlowData>();
	ASSERT_NE(Flow, nullptr);
	GiveFlow(Flow, TEXT("Bark1"));
	Dialogue->DialoguesToStartWhenClose = {AConversationFlowData::StaticClass()};
	// A fraction close to 3 tells truncating from rounding: the player must report 2.
	Dialogue->DistancePlayedTextPriority = 2.9f;
	Dialogue->SetDialogueInteractionType(EDialogueInteractionType::Distance, false);

	struct FStep
	{
		double X;
		bool bPlaying;
	};
	// 550 lies between the two distances: nothing changes there.
	const FStep Steps[] = {{750.0, false}, {550.0, false}, {450.0, true}, {550.0, true}, {650.0, false}};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.X);
		Player->SetActorLocation(Npc->GetActorLocation() + FVector(Step.X, 0.0, 0.0));
		// A quarter second gives the distance check time to run. The bark lasts 1 s and only about
		// 0.75 s have passed since it could start when 650 is judged, so its end there comes from
		// the distance and not from the sequence running out.
		World->AdvanceSeconds(0.25);
		UDialoguePlayerComponent* Own = Dialogue->DialoguePlayerComponent;
		// The component's own player may not exist before the first bark, hence the null check.
		EXPECT_EQ(Own && Own->IsPlaying(), Step.bPlaying);
		if (Step.bPlaying)
		{
			EXPECT_EQ(Own->GetPriority(), 2) << "2.9 truncated";
			EXPECT_FALSE(MainPlayer()->IsPlaying()) << "beside the player's conversations";
		}
	}
	EXPECT_FALSE(Dialogue->IsPlayerNear());
	// Walking away must also clear what kind of play was running, not just stop the sound.
	EXPECT_EQ(Dialogue->DialoguePlayType, EDialoguePlayType::NotSet);
}

// ---- Blueprint plays and asynchronous actions ----

TEST_F(ConversationTest, ABlueprintPlayIsHandedOverAsNotFoundWhileThePlayerIsBusy)
{
	TArray<FDialogueAdditionalSpeaker> None;
	// The free case runs first and proves that the sequence can be heard at all; without it, the
	// silence of the busy case would show nothing.
	for (const bool bBusy : {false, true})
	{
		SCOPED_TRACE(bBusy);
		Player->PawnInteractionComponent->bIsInteracting = bBusy;
		Dialogue->PlayDialogueSequence(AConversationWeatherData::StaticClass(), TEXT("Weather"), None, true);
		UDialoguePlayerComponent* Own = Dialogue->DialoguePlayerComponent;
		ASSERT_NE(Own, nullptr);
		// Handed over as not found, the sequence is not heard.
		EXPECT_EQ(Own->IsPlaying(), !bBusy);
		// Stops the sequence so that it cannot still be playing when the busy case is judged.
		Own->Stop();
	}
	// A sequence the dialogue lacks plays nothing.
	Player->PawnInteractionComponent->bIsInteracting = false;
	Dialogue->PlayDialogueSequence(AConversationWeatherData::StaticClass(), TEXT("Nowhere"), None, true);
	EXPECT_FALSE(Dialogue->DialoguePlayerComponent->IsPlaying());
}

TEST_F(ConversationTest, ARequestedDialogueCompletesInTheFrameItsActorSpawns)
{
	AActor* Spawner = World->Spawn<AActor>();
	// The request is made on an actor that only has a spawn point; the NPC that shall speak does
	// not exist yet.
	USpawnPointComponent* Point = NewObject<USpawnPointComponent>(Spawner);
	Point->RegisterComponent();
	Point->SpawnActorClass = AConversationTestNPC::StaticClass();
	UAsyncRequestDialogue* Request = UAsyncRequestDialogue::RequestDialogue(World->GetWorld(), Spawner, AConversationWeatherData::StaticClass(), 7, TEXT("Weather"),
		{}, FLatentActionInfo(), true, false);
	// The request stays open after this, because it waits for the spawn point to produce its
	// actor.
	Request->Activate();
	EXPECT_FALSE(Request->IsRequestEnded());

	// No world step follows, so whatever the request does has to happen inside this call. For the
	// same reason the 1 s sequence cannot be over when it is checked below.
	AActor* Spawned = Point->SpawnActor();
	ASSERT_NE(Spawned, nullptr);
	EXPECT_TRUE(Request->IsRequestEnded()) << "in the spawn's own frame";
	const UDialogueInteractiveComponent* SpawnedDialogue = Spawned->FindComponentByClass<UDialogueInteractiveComponent>();
	ASSERT_NE(SpawnedDialogue, nullptr);
	ASSERT_NE(SpawnedDialogue->DialoguePlayerComponent, nullptr);
	EXPECT_TRUE(SpawnedDialogue->DialoguePlayerComponent->IsPlaying()) << "while the sequence still plays";
}

TEST_F(ConversationTest, AFlowActionFiresOnceForTheNextFlowEndAfterItsOwnCall)
{
	AConversationFlowData* Flow = Data<AConversationFlowData>();
	ASSERT_NE(Flow, nullptr);
	// Without a node the flow ends inside the play: that end is not the action's.
	UPlayDialogueFlowDelay* First = UPlayDialogueFlowDelay::PlayDialogueFlowDelay(Npc, AConversationFlowData::StaticClass(), false);
	ASSERT_NE(First, nullptr);
	// The listener is bound after the call, so the log below cannot show whether the action fired
	// during it. The later "flow completed" does: an action already used up by the first end would
	// have nothing left to announce.
	First->FlowCompleted.AddDynamic(Listener, &UConversationTestListener::OnFlowCompleted);
	EXPECT_EQ(TakeLog(), TEXT("ended | flow ended"));

	GiveFlow(Flow, TEXT("Bark2"));
	// This flow is started on the component and not through the action, which shows that the
	// action listens for the component's next flow end, whoever started it.
	Dialogue->PlayDialogueFlow(AConversationFlowData::StaticClass(), false);
	// Bark2 lasts 1 s, so 1.5 s is enough for it to end and for the end to be announced.
	World->AdvanceSeconds(1.5);
	EXPECT_EQ(TakeLog(), TEXT("ended | flow ended | flow completed"));

	Dialogue->PlayDialogueFlow(AConversationFlowData::StaticClass(), false);
	World->AdvanceSeconds(1.5);
	EXPECT_EQ(TakeLog(), TEXT("ended | flow ended")) << "fired once";
	// Without an NPC to play on, no action is created and the caller gets null.
	EXPECT_EQ(UPlayDialogueFlowDelay::PlayDialogueFlowDelay(nullptr, AConversationFlowData::StaticClass(), false), nullptr);
}

// Every conversation start resumes the dialogue player: a finished sequence must stay finished.
TEST_F(ConversationTest, ResumingTheDialoguePlayerDoesNotReplayAFinishedSequence)
{
	const AInteractiveDialogueData* Weather = Data<AConversationWeatherData>();
	ASSERT_NE(Weather, nullptr);
	MainPlayer()->PlayDialogueSequenceOnNPC(Npc, Weather->GetSequenceByName(TEXT("Weather")), {}, 0.f, 1.f, ESoundEffectSourcePresetChainType::SEC_None, 0);
	ASSERT_TRUE(MainPlayer()->IsPlaying());
	// Outlasts the 1 s sequence, so the player has stopped by itself and not through a call to
	// stop it.
	World->AdvanceSeconds(1.5);
	ASSERT_FALSE(MainPlayer()->IsPlaying());
	MainPlayer()->ResumePlayback();
	EXPECT_FALSE(MainPlayer()->IsPlaying());

	// A conversation that begins (and resumes the player) hears only its own greeting.
	Dialogue->OnInteractFPPEvent(Player);
	// Still in the blend in: nothing may be heard before the greeting, so a replayed Weather would
	// be caught here.
	EXPECT_FALSE(MainPlayer()->IsPlaying());
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::TALKING));
	EXPECT_EQ(MainPlayer()->CurrentTimeline.Name, FName(TEXT("Hello")));
}

TEST_F(ConversationTest, AStagedConversationSpawnsItsSceneTurnedWithTheWholeBody)
{
	AConversationTopicData* Topic = Data<AConversationTopicData>();
	ASSERT_NE(Topic, nullptr);
	// Choosing the third-person style together with a scene class makes the conversation a staged
	// one; the other tests mostly use the first-person style of the topic data.
	Topic->DefaultDialogueCameraStyle = EDialogueCameraStyle::TPP;
	Topic->DialogueScene = ADialogueScene::StaticClass();
	Dialogue->RotationOnInteraction = EDialogueInteractionRotation::VE_WholeBody;
	// The NPC faces yaw 180 and its mesh is turned 10 more: 190, which the scene gets as -170.
	Npc->GetMesh()->SetRelativeRotation(FRotator(0.0, 10.0, 0.0));

	Dialogue->OnInteractFPPEvent(Player);
	ASSERT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_IN);
	EXPECT_EQ(Dialogue->GetCameraStyle(), EDialogueCameraStyle::TPP);
	const ADialogueScene* Scene = Dialogue->GetSpawnedScene();
	ASSERT_NE(Scene, nullptr);
	// Turning the whole body means that the scene also takes over the look-at's current aim
	// offset, which is added to the mesh's yaw of -170.
	EXPECT_NEAR(Scene->GetActorRotation().Yaw, -170.0 + Npc->LookAt->GetCurrentAimOffset().Yaw, 1e-3);
	// The actor's location is the middle of its capsule, so half the capsule's height is taken off
	// to get the floor the scene has to stand on.
	const double Feet = Npc->GetActorLocation().Z - Npc->GetCapsuleComponent()->GetScaledCapsuleHalfHeight();
	EXPECT_NEAR(Scene->GetActorLocation().Z, Feet, 1e-3);
	EXPECT_TRUE(HasDialogueTag());
	EXPECT_EQ(Npc->Camera->GetAttachParent(), Npc->GetRootComponent()) << "no first-person camera work";

	// Other styles leave the blend in on the next frame.
	World->Step();
	EXPECT_NE(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_IN);
	Dialogue->ForceEndDialogue(false);
	EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_OUT);
	// In a first-person conversation "finished" waits for the blend out to run its course; here it
	// is already logged while the phase is still BLEND_OUT.
	EXPECT_EQ(TakeLog(), TEXT("ended | finished")) << "a staged end is announced at once; the scene closes it";
}

TEST_F(ConversationTest, APlainOptionPlaysItsChoiceAndLeadsToItsNextDialogue)
{
	AConversationWeatherData* Weather = Data<AConversationWeatherData>();
	ASSERT_NE(Weather, nullptr);
	// Stay has neither a sequence nor a next dialogue. It fills slot 0, so that Go is at position
	// 1 and a mix-up of the two would be noticed.
	FDialogueChoice Stay;
	Stay.Text = FText::FromString(TEXT("Stay"));
	FDialogueChoice Go;
	Go.Text = FText::FromString(TEXT("Go"));
	Go.ChoiceSequence = TEXT("Weather");
	Go.NextDialogue = AConversationRoadData::StaticClass();
	Weather->Options = {Stay, Go};
	// These slots point into Options: 0 is Stay, 1 is Go, and the -1 at position 2 is inside the
	// list but holds nothing.
	Weather->OptionsAtSlots = {0, 1, -1};

	Dialogue->OnInteractFPPEvent(Player);
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::CHOOSING));
	// Picks the Weather topic from the list; its announcements are covered by another test and are
	// dropped by the next line.
	HUD->ChooseOption(0);
	TakeLog();
	// Weather plays, then its own options are offered.
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::TALKING));
	ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::CHOOSING));
	EXPECT_EQ(Dialogue->GetCurrentDialogue(), TSubclassOf<AInteractiveDialogueData>(AConversationWeatherData::StaticClass()));

	// A slot holding no option is ignored; "Go" plays its choice, then its next dialogue.
	HUD->ChooseOption(2);
	EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::CHOOSING);
	HUD->ChooseOption(1);
	// A plain option is announced once, for the dialogue that holds it, where a topic is announced
	// twice.
	EXPECT_EQ(TakeLog(), TEXT("chosen ConversationWeatherData 1"));
	EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::TALKING);
	// The phase is TALKING both for the choice's own sequence and for the next dialogue, so the
	// loop waits for the sequence name instead. The choice lasts 1 s, and 120 frames are 2 s at 60
	// frames a second.
	for (int32 Frame = 0; Frame < 120 && MainPlayer()->CurrentTimeline.Name != FName(TEXT("Road")); ++Frame)
	{
		World->Step();
	}
	EXPECT_TRUE(MainPlayer()->IsPlaying());
	EXPECT_EQ(MainPlayer()->CurrentTimeline.Name, FName(TEXT("Road")));
	EXPECT_EQ(Dialogue->GetCurrentDialogue(), TSubclassOf<AInteractiveDialogueData>(AConversationRoadData::StaticClass()));
}

// ---- What an idle NPC keeps between frames ----

// The data actor judged is the one of the topic of the moment: a new entry dialogue (set, or
// written as a loaded save does), a flow played, a data actor replaced.
TEST_F(ConversationTest, TheDataJudgedFollowsTheTopicSetTheFlowPlayedAndTheDataActorReplaced)
{
	AConversationFlowData* Flow = Data<AConversationFlowData>();
	ASSERT_NE(Flow, nullptr);
	// The flow has no node yet, so as a single-use dialogue it already counts as used up.
	Flow->SetIsSingleUseDialogue(true);
	AConversationTopicData* Topic = Data<AConversationTopicData>();
	EXPECT_TRUE(Dialogue->CanInteract());
	EXPECT_EQ(Dialogue->GetCurrentInteractiveDataActor(), Topic);

	// CanInteract was asked just before with the topic dialogue, so a data actor remembered from
	// that call would give the wrong answer now.
	Dialogue->SetInteractionTopicDialogue(AConversationFlowData::StaticClass());
	EXPECT_FALSE(Dialogue->CanInteract()) << "the new entry dialogue's single flow is used up";
	EXPECT_EQ(Dialogue->GetCurrentInteractiveDataActor(), Flow);
	// Writes the field itself and passes by the setter. Whatever the component remembers must be
	// compared with this field, since the setter is not the only way it changes.
	Dialogue->InteractionTopicDialogue = AConversationTopicData::StaticClass();
	EXPECT_TRUE(Dialogue->CanInteract());
	EXPECT_EQ(Dialogue->GetCurrentInteractiveDataActor(), Topic);

	// From here on Topic is only compared as an address; the actor behind it is destroyed and must
	// not be used.
	Topic->Destroy();
	World->Step();
	AInteractiveDialogueTopicData* Replaced = Dialogue->GetCurrentInteractiveDataActor();
	EXPECT_NE(Replaced, nullptr);
	EXPECT_NE(Replaced, Topic) << "a destroyed data actor is not handed out again";
	// The component and the lookup have to agree on the replacement, or changes made to one actor
	// would not be seen by the other.
	EXPECT_EQ(Replaced, Data<AConversationTopicData>());
	EXPECT_TRUE(Dialogue->CanInteract());

	// Makes the flow playable again before it gets its node; as a used-up single-use dialogue it
	// would not be the case wanted here.
	Flow->SetIsSingleUseDialogue(false);
	GiveFlow(Flow, TEXT("Bark2"));
	Dialogue->PlayDialogueFlow(AConversationFlowData::StaticClass(), false);
	EXPECT_EQ(Dialogue->GetCurrentInteractiveData(), AConversationFlowData::StaticClass());
	EXPECT_EQ(Dialogue->GetCurrentInteractiveDataActor(), Flow) << "the flow played is the topic now";
}

// An idle NPC turns to a player who comes near while it can be talked to; what it skips while
// the player is far changes nothing it does, and a stop request is still cleared out there.
TEST_F(ConversationTest, AnIdleNpcFollowsANearPlayerOnlyWhileItCanBeTalkedTo)
{
	UDialogueLookAtComponent* LookAt = Npc->FindComponentByClass<UDialogueLookAtComponent>();
	ASSERT_NE(LookAt, nullptr);
	const double Radius = LookAt->HeadFollowingRadius;
	const FVector NpcAt = Npc->GetActorLocation();
	const FVector Front = Npc->GetActorForwardVector();
	// Puts the player at a straight-line distance in front of the NPC while keeping its own
	// height. The height difference is taken out first: for a distance of 50 and a height
	// difference of 30, the player goes sqrt(2500 - 900) = 40 along the NPC's facing. Below the
	// height difference the distance cannot be met and Along becomes 0.
	const auto PlaceAt = [&](double Distance) {
		const double Height = Player->GetActorLocation().Z - NpcAt.Z;
		const double Along = FMath::Sqrt(FMath::Max(Distance * Distance - Height * Height, 0.0));
		Player->SetActorLocation(FVector(NpcAt.X + Front.X * Along, NpcAt.Y + Front.Y * Along, Player->GetActorLocation().Z));
	};
	// The steps build on each other: to be dropped just beyond the radius, or let go when the
	// topic is taken, the NPC must have been following in the step before. 5 units on either side
	// of the radius pin the limit closely.
	struct FStep
	{
		const TCHAR* Name;
		double Distance;
		bool bTopic;
		bool bStopRequest;
		bool bFollowing;
	};
	const FStep Steps[] = {
		{TEXT("far away"), Radius * 4.0, true, false, false},
		{TEXT("far away with a stop request"), Radius * 4.0, true, true, false},
		{TEXT("just inside the radius"), Radius - 5.0, true, false, true},
		{TEXT("just beyond it: dropped"), Radius + 5.0, true, false, false},
		{TEXT("inside again"), Radius * 0.5, true, false, true},
		{TEXT("the topic taken away: let go"), Radius * 0.5, false, false, false},
		{TEXT("near without a topic"), Radius * 0.5, false, false, false},
	};
	for (const FStep& Step : Steps)
	{
		SCOPED_TRACE(Step.Name);
		Dialogue->SetInteractionTopicDialogue(Step.bTopic ? TSubclassOf<AInteractiveDialogueTopicData>(AConversationTopicData::StaticClass()) : nullptr);
		Dialogue->Activate();
		PlaceAt(Step.Distance);
		LookAt->bStopRequested = Step.bStopRequest;
		// One frame has to be enough for both the following and the clearing of the request, near
		// or far.
		World->Step();
		EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::INACTIVE);
		EXPECT_EQ(LookAt->IsFollowingPlayer(), Step.bFollowing);
		EXPECT_FALSE(LookAt->bStopRequested) << "cleared by the idle step";
	}
}

// A staged conversation is closed by its scene: its end hands the player back and its last step
// leaves the NPC idle.
TEST_F(ConversationTest, TheScenesOwnEndClosesAStagedConversation)
{
	AConversationTopicData* Topic = Data<AConversationTopicData>();
	ASSERT_NE(Topic, nullptr);
	Topic->DefaultDialogueCameraStyle = EDialogueCameraStyle::TPP;
	Topic->DialogueScene = ADialogueScene::StaticClass();
	// Taken before the start, so the check at the end compares with what was there and does not
	// depend on the count being 0.
	const int32 BlocksBefore = Player->PawnInteractionComponent->InteractionBlockCount;

	Dialogue->OnInteractFPPEvent(Player);
	ADialogueScene* Scene = Dialogue->GetSpawnedScene();
	ASSERT_NE(Scene, nullptr);
	// A staged conversation leaves the blend in on the next frame, and the scene is then ended
	// from a running conversation.
	World->Step();
	ASSERT_TRUE(Dialogue->IsConversationRunning());
	EXPECT_EQ(Dialogue->GetAttitudeState(), 1);

	// The scene is ended directly, without ForceEndDialogue on the component, so the component has
	// to learn of the end from its scene.
	Scene->EndDialogue();
	// Generous time for the scene to finish its closing; the test is about the state left behind,
	// not about how long it takes.
	World->AdvanceSeconds(5.0);
	EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::INACTIVE);
	EXPECT_EQ(Dialogue->GetSpawnedScene(), nullptr);
	EXPECT_FALSE(HasDialogueTag());
	EXPECT_EQ(Dialogue->GetAttitudeState(), 0);
	EXPECT_EQ(Player->PawnInteractionComponent->InteractionBlockCount, BlocksBefore) << "the block is taken off";
	EXPECT_TRUE(Dialogue->CanInteract()) << "the NPC can be talked to again";
}

// Without the blend back the scene's end puts the player's view straight at the end attachment;
// with it, the view blends back to the player and nobody is put there.
TEST_F(ConversationTest, TheScenesEndPutsThePlayerAtTheEndAttachmentUnlessItBlendsBack)
{
	AConversationTopicData* Topic = Data<AConversationTopicData>();
	ASSERT_NE(Topic, nullptr);
	Topic->DefaultDialogueCameraStyle = EDialogueCameraStyle::TPP;
	Topic->DialogueScene = ADialogueScene::StaticClass();
	AActor* Spot = World->Spawn<AActor>();
	ASSERT_NE(Spot, nullptr);
	USceneComponent* EndPoint = NewObject<USceneComponent>(Spot, TEXT("EndPoint"));
	Spot->SetRootComponent(EndPoint);
	EndPoint->RegisterComponent();
	// Worked out once, before either case can move the player: sqrt(300² + 200²), about 361 units
	// away from where the player starts, well over the 100 that the blend-back case asks for.
	const FVector EndAt = Player->GetActorLocation() + FVector(300.0, 200.0, 0.0);
	EndPoint->SetWorldLocationAndRotation(EndAt, FRotator(0.0, 90.0, 0.0));
	Dialogue->EndInteractionAttachmentInObject = EndPoint;
	// The order matters. Without the blend back the player ends up at the attachment, and if that
	// case came first, the other would find the player already there and fail its distance check.
	for (const bool bBlendBack : {true, false})
	{
		SCOPED_TRACE(bBlendBack ? TEXT("blending back") : TEXT("not blending back"));
		Dialogue->bBlendBackAfterDialogueEnds = bBlendBack;
		Dialogue->OnInteractFPPEvent(Player);
		ADialogueScene* Scene = Dialogue->GetSpawnedScene();
		ASSERT_NE(Scene, nullptr);
		// Lets the conversation get past its first frame, so the scene has begun before it is told
		// to end.
		World->Step();
		Scene->EndDialogue();
		World->AdvanceSeconds(5.0);
		ASSERT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::INACTIVE);
		if (bBlendBack)
		{
			// Only the horizontal distance is compared, because the camera sits at eye height and
			// not at the height of the attachment.
			EXPECT_GT(FVector::Dist2D(Player->Camera->GetComponentLocation(), EndAt), 100.0);
		}
		else
		{
			EXPECT_LT(FVector::Dist2D(Player->Camera->GetComponentLocation(), EndAt), 1.0) << "the view is put at the attachment";
			// The attachment's direction is taken over as well as its place.
			EXPECT_NEAR(Player->GetActorRotation().Yaw, 90.0, 0.01);
		}
	}
}

// ---- More of the start: aiming, crouching, the view blend ----

// An aiming or crouching player is brought out of it first; the start waits meanwhile, except for
// a player who wants to stay crouched under something too low to stand up in.
TEST_F(ConversationTest, AimingAndCrouchingPlayersAreBroughtOutOfItBeforeTheStart)
{
	UFPPMovementComponent* Movement = Player->GetFPPMovementComponent();
	UAimingComponent* Aiming = Player->AimingComponent;
	ASSERT_NE(Movement, nullptr);
	ASSERT_NE(Aiming, nullptr);
	// A ceiling just above the standing head, low enough to be inside a standing capsule.
	AActor* Ceiling = World->Spawn<AActor>();
	ASSERT_NE(Ceiling, nullptr);
	UBoxComponent* Box = NewObject<UBoxComponent>(Ceiling, TEXT("Ceiling"));
	Ceiling->SetRootComponent(Box);
	Box->SetBoxExtent(FVector(200.0, 200.0, 10.0));
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
	Box->RegisterComponent();
	// The box is 10 units high to either side of this point, which lies 5 below the top of the
	// standing capsule. It therefore reaches 15 units down into the space the player needs to
	// stand up.
	const FVector CeilingAt = Player->GetActorLocation() + FVector(0.0, 0.0, Player->GetCapsuleComponent()->GetScaledCapsuleHalfHeight() - 5.0);
	// Far above the player, so the same box can stay in the world during the cases that need room
	// to stand.
	const FVector CeilingAway(0.0, 0.0, 50000.0);
	// Check looks at what the start attempt itself did to the player, apart from whether it
	// started. The default-like state set before each case is a standing player, with
	// CrouchProgress 1, who is not aiming; Arrange then breaks one part of it.
	struct FCase
	{
		const TCHAR* Name;
		TFunction<void()> Arrange;
		bool bCeiling;
		bool bStarts;
		TFunction<void()> Check;
	};
	// Under the ceiling the wish to crouch is kept and the conversation starts crouched, because
	// waiting for the player to stand up would never end. Without a movement mode the crouch is
	// not waited for either.
	const FCase Cases[] = {
		{TEXT("aiming"), [Aiming] { Aiming->bAimActive = true; }, false, false, [Aiming] { EXPECT_FALSE(Aiming->bAimActive) << "aiming is interrupted"; }},
		{TEXT("aim blend running"), [Aiming] { Aiming->bAimBlendFinished = false; }, false, false, [] {}},
		{TEXT("half crouched, wanting to stand"), [Movement] { Movement->CrouchProgress = 0.5f; }, false, false, [] {}},
		{TEXT("half crouched, wanting to crouch, room to stand"), [Movement] {
			 Movement->CrouchProgress = 0.5f;
			 Movement->bWantsToCrouch = true;
		 },
			false, false, [Movement] { EXPECT_FALSE(Movement->bWantsToCrouch) << "asked to stand up"; }},
		{TEXT("half crouched, wanting to crouch, under the ceiling"), [Movement] {
			 Movement->CrouchProgress = 0.5f;
			 Movement->bWantsToCrouch = true;
		 },
			true, true, [Movement] { EXPECT_TRUE(Movement->bWantsToCrouch) << "starts crouched"; }},
		{TEXT("half crouched without a movement mode"), [Movement] {
			 Movement->CrouchProgress = 0.5f;
			 Movement->SetMovementMode(MOVE_None);
		 },
			false, true, [] {}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Movement->SetMovementMode(MOVE_Flying);
		Movement->Velocity = FVector::ZeroVector;
		Movement->CrouchProgress = 1.f;
		Movement->bWantsToCrouch = false;
		Aiming->bAimActive = false;
		Aiming->bAimBlendFinished = true;
		// The ceiling is moved before the start is asked for, because the room to stand is judged
		// in that call.
		Box->SetWorldLocation(Case.bCeiling ? CeilingAt : CeilingAway);
		Case.Arrange();
		Dialogue->OnInteractFPPEvent(Player);
		EXPECT_EQ(Dialogue->IsStartPending(), !Case.bStarts);
		EXPECT_EQ(Dialogue->GetDialoguePhase(), Case.bStarts ? EInteractiveDialoguePhase::BLEND_IN : EInteractiveDialoguePhase::INACTIVE);
		// Runs before the player is made ready below, which would overwrite the aim state that the
		// aiming case checks.
		Case.Check();
		if (!Case.bStarts)
		{
			// Sets the finished state by hand instead of waiting for the aim and crouch blends.
			// bWantsToCrouch is left alone: in the waiting case that had set it, the start attempt
			// has already cleared it.
			Movement->SetMovementMode(MOVE_Flying);
			Movement->CrouchProgress = 1.f;
			Aiming->bAimActive = false;
			Aiming->bAimBlendFinished = true;
			World->Step();
			EXPECT_FALSE(Dialogue->IsStartPending()) << "started by the next frame's retry";
		}
		Dialogue->ForceEndDialogue(false);
		ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::INACTIVE));
	}
}

// The view blends onto the NPC over the conversation's blend time divided by the faster of the
// camera's two speeds.
TEST_F(ConversationTest, TheViewBlendsOntoTheNpcOverTheBlendTimeDividedByTheFasterCameraSpeed)
{
	APlayerCameraManager* Camera = Controller->PlayerCameraManager;
	ASSERT_NE(Camera, nullptr);
	// Seconds is the expected length of the view blend: 1.5 / max(1, 3) = 0.5 and 1 / max(1, 0.5)
	// = 1. In the first case the rotation speed is the faster one, in the second the location
	// speed.
	struct FCase
	{
		float BlendTime;
		float RotationSpeed;
		double Seconds;
	};
	// The camera's location speed is 1.0.
	const FCase Cases[] = {{1.5f, 3.f, 0.5}, {1.f, 0.5f, 1.0}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.BlendTime);
		// Initialises the component again to change the blend time; the camera stays the NPC's
		// own.
		Dialogue->InitDialogueComponent(Npc->Camera, Case.BlendTime, nullptr, VTBlend_Linear, 0.f);
		Dialogue->BlendTimeRotationMultiplier = Case.RotationSpeed;
		Dialogue->OnInteractFPPEvent(Player);
		ASSERT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_IN);
		// The staged start hands the view over with the next frame.
		World->Step();
		EXPECT_TRUE(Camera->IsBlendingViewTarget());
		// The blend is bracketed: it must still run 0.05 s before its expected end and be over
		// 0.05 s after it, give or take the frame already stepped.
		World->AdvanceSeconds(Case.Seconds - 0.05);
		EXPECT_TRUE(Camera->IsBlendingViewTarget()) << "still blending";
		World->AdvanceSeconds(0.1);
		EXPECT_FALSE(Camera->IsBlendingViewTarget());
		EXPECT_EQ(Controller->GetViewTarget(), Npc);
		Dialogue->ForceEndDialogue(false);
		ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::INACTIVE, 5.0));
		// Gives the view time to settle on the player again, so that the next case does not begin
		// in the middle of a blend.
		World->AdvanceSeconds(1.0);
	}
}

// While the view blends in, the NPC's camera frames the head: zoomed, it moves towards the point
// in front of the head; without zoom it stays where the player's camera is.
TEST_F(ConversationTest, TheBlendInFramesTheHeadWithAndWithoutZoom)
{
	// ZoomShare is the part of the way to the zoomed point that the camera has covered: with the 1
	// s blend, half a second gives 0.5, and without zoom it stays 0.
	struct FCase
	{
		const TCHAR* Name;
		bool bZoom;
		float Seconds;
		double ZoomShare;
	};
	const FCase Cases[] = {
		{TEXT("zoom, half a second"), true, 0.5f, 0.5},
		{TEXT("zoom, a second"), true, 1.f, 1.0},
		{TEXT("no zoom"), false, 0.5f, 0.0},
	};
	const UCameraComponent* PlayerCamera = Player->FindComponentByClass<UCameraComponent>();
	ASSERT_NE(PlayerCamera, nullptr);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Dialogue->bCameraZoom = Case.bZoom;
		Dialogue->OnInteractFPPEvent(Player);
		ASSERT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_IN);
		// Measured after the start, so it is the player's camera as the conversation found it.
		const FVector Base = PlayerCamera->GetComponentLocation();
		const FVector Head = Npc->GetMesh()->GetSocketLocation(Dialogue->HeadCenterSocket);
		const FVector Direction = (Base - Head).GetSafeNormal();
		// The point lies CameraZoomDistance in front of the head, on the line to the player's
		// camera. If the camera were 200 away and the zoom distance 50, half the blend would leave
		// it 125 from the head.
		const FVector Zoomed = Head + Dialogue->CameraZoomDistance * Direction;
		EXPECT_TRUE(Npc->Camera->GetComponentLocation().Equals(Base, 1e-3)) << "it starts at the player's camera";

		// One direct tick of the whole duration, so no other frame changes the positions measured
		// above. Even the full second keeps the phase at BLEND_IN, as the next line asserts.
		Dialogue->TickComponent(Case.Seconds, LEVELTICK_All, nullptr);
		ASSERT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_IN);
		const FVector Expected = Base + (Zoomed - Base) * Case.ZoomShare;
		EXPECT_TRUE(Npc->Camera->GetComponentLocation().Equals(Expected, 1e-3)) << TCHAR_TO_UTF8(*Npc->Camera->GetComponentLocation().ToString());
		// The direction is only checked at the end of the way; halfway there the camera is still
		// turning.
		if (Case.ZoomShare == 1.0)
		{
			EXPECT_TRUE(Npc->Camera->GetForwardVector().Equals(-Direction, 1e-3)) << "looking at the head";
		}
		if (!Case.bZoom)
		{
			// Without zoom the camera keeps the player's rotation too, so the switch to it cannot
			// be seen.
			EXPECT_TRUE(Npc->Camera->GetComponentRotation().Equals(PlayerCamera->GetComponentRotation(), 1e-3));
		}
		Dialogue->ForceEndDialogue(false);
		ASSERT_TRUE(RunUntil(EInteractiveDialoguePhase::INACTIVE));
	}
}

// ---- Attitudes and activation ----

// A speaker named twice in a conversation is relaxed once: the attitude it had before is the one
// given back, as is the NPC's own.
TEST_F(ConversationTest, AttitudesAreSavedOnceAndGivenBackWhenTheConversationCloses)
{
	AConversationTestAINPC* Talker = SpawnNpc<AConversationTestAINPC>(FVector(150.0, 100.0, 0.0));
	AConversationTestAINPC* Listener2 = SpawnNpc<AConversationTestAINPC>(FVector(150.0, -100.0, 0.0));
	ASSERT_NE(Talker, nullptr);
	ASSERT_NE(Listener2, nullptr);
	// Takes the fixture's own NPC out of the way; this conversation belongs to Talker.
	Dialogue->Deactivate();
	Talker->AI->SetAttitude(EAIAttitude::AGGRESSIVE);
	Listener2->AI->SetAttitude(EAIAttitude::AGGRESSIVE);
	FDialogueAdditionalSpeaker Speaker;
	Speaker.ActorReference = Listener2;
	Speaker.AdditionalActorId = 1;
	// The same actor under a second id. Saving its attitude again would store RELAX over
	// AGGRESSIVE, and the end of the conversation would then give back the wrong one.
	FDialogueAdditionalSpeaker Again = Speaker;
	Again.AdditionalActorId = 2;
	TArray<FDialogueAdditionalSpeaker> Speakers = {Speaker, Again};
	Talker->Dialogue->SetAdditionalDialogueSpeakers(Speakers);

	Talker->Dialogue->OnInteractFPPEvent(Player);
	ASSERT_EQ(Talker->Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_IN);
	EXPECT_EQ(Talker->Dialogue->GetAttitudeState(), 1);
	// The NPC that is talked to reports 1, a further speaker 2, and both report 0 once their
	// attitude has been given back.
	EXPECT_EQ(Listener2->Dialogue->GetAttitudeState(), 2);
	EXPECT_EQ(Talker->AI->GetAttitude(), EAIAttitude::RELAX);
	EXPECT_EQ(Listener2->AI->GetAttitude(), EAIAttitude::RELAX);

	Talker->Dialogue->ForceEndDialogue(false);
	EXPECT_EQ(Talker->Dialogue->GetAttitudeState(), 1) << "until the blend out has closed it";
	// Covers the 0.75 s of the first-person blend out, after which the attitudes are restored.
	World->AdvanceSeconds(1.0);
	ASSERT_EQ(Talker->Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::INACTIVE);
	EXPECT_EQ(Talker->Dialogue->GetAttitudeState(), 0);
	EXPECT_EQ(Listener2->Dialogue->GetAttitudeState(), 0);
	EXPECT_EQ(Talker->AI->GetAttitude(), EAIAttitude::AGGRESSIVE);
	EXPECT_EQ(Listener2->AI->GetAttitude(), EAIAttitude::AGGRESSIVE) << "not the relaxed attitude saved a second time";
}

// Distance checks start at begin-play only for an owner with exactly one activation component.
TEST_F(ConversationTest, DistanceChecksStartAtBeginPlayOnlyWithExactlyOneActivationComponent)
{
	AConversationFlowData* Flow = Data<AConversationFlowData>();
	ASSERT_NE(Flow, nullptr);
	GiveFlow(Flow, TEXT("Bark1"));
	// Keeps the fixture's NPC silent, so what is judged comes from the spawned one.
	Dialogue->Deactivate();
	struct FCase
	{
		const TCHAR* Name;
		UClass* NpcClass;
		bool bChecks;
	};
	const FCase Cases[] = {
		{TEXT("one activation component"), AConversationTestDistanceNPC::StaticClass(), true},
		{TEXT("two activation components"), AConversationTestTwiceActivatedNPC::StaticClass(), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Both classes derive from the distance NPC, so one pointer type serves both cases. At 300
		// units from the player the NPC is inside the distance at which a bark starts, so only the
		// number of activation components decides.
		AConversationTestDistanceNPC* Barker = World->Spawn<AConversationTestDistanceNPC>(Case.NpcClass, FTransform(FRotator(0.0, 180.0, 0.0), FVector(300.0, 0.0, 0.0)));
		ASSERT_NE(Barker, nullptr);
		// The list is set after the spawn but before any time passes, so it is there when the
		// checks run.
		Barker->Dialogue->DialoguesToStartWhenClose = {AConversationFlowData::StaticClass()};
		EXPECT_EQ(Barker->Dialogue->GetCurrentInteractionType(), EDialogueInteractionType::Distance);
		World->AdvanceSeconds(0.25);
		// With two activation components the player is not even noticed as near, which shows that
		// the checks did not start at all, not just that no dialogue was found.
		EXPECT_EQ(Barker->Dialogue->IsPlayerNear(), Case.bChecks);
		UDialoguePlayerComponent* Own = Barker->Dialogue->DialoguePlayerComponent;
		EXPECT_EQ(Own && Own->IsPlaying(), Case.bChecks);
		Barker->Destroy();
		// The frame after the destruction lets the world settle before the next NPC is put on the
		// same spot.
		World->Step();
	}
}

// What an idle NPC holds between frames follows the world: the player's new pawn, its own look-at
// destroyed, another one added.
TEST_F(ConversationTest, AnIdleNpcFollowsThePawnOfTheMomentWithTheLookAtOfTheMoment)
{
	UDialogueLookAtComponent* LookAt = Npc->LookAt;
	ASSERT_NE(LookAt, nullptr);
	World->Step();
	ASSERT_TRUE(LookAt->IsFollowingPlayer()) << "the player stands near, in front";

	// A pawn far away possessed: the NPC lets go in the next frame, and follows again once the
	// near one is back.
	const FVector Far(20000.0, 0.0, 0.0);
	ACharacter* Other = World->Spawn<ACharacter>(ACharacter::StaticClass(), FTransform(Far));
	ASSERT_NE(Other, nullptr);
	// Keeps the second pawn from falling while it is possessed, since there is no ground that far
	// out.
	Other->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
	// The first pawn has not moved; only the controller's pawn changes. An NPC that remembered the
	// old pawn would go on following it.
	Controller->Possess(Other);
	World->Step();
	EXPECT_FALSE(LookAt->IsFollowingPlayer());
	Controller->Possess(Player);
	// Possessing a pawn restarts it and can reset its movement mode, so it is put back to flying
	// and standing still.
	Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
	Player->GetCharacterMovement()->Velocity = FVector::ZeroVector;
	World->Step();
	EXPECT_TRUE(LookAt->IsFollowingPlayer());

	// Its look-at destroyed, the NPC cannot hold a conversation.
	LookAt->DestroyComponent();
	World->Step();
	Dialogue->OnInteractFPPEvent(Player);
	// A missing look-at ends the start at once. It is not a condition that can be waited for, so
	// nothing may stay pending and the move input is given back.
	EXPECT_FALSE(Dialogue->IsStartPending());
	EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::INACTIVE);
	EXPECT_FALSE(Controller->IsMoveInputIgnored());

	// A new one is found and follows the player.
	UDialogueLookAtComponent* Added = NewObject<UDialogueLookAtComponent>(Npc, TEXT("AddedLookAt"));
	Added->RegisterComponent();
	World->Step(2);
	EXPECT_TRUE(Added->IsFollowingPlayer());
	Dialogue->OnInteractFPPEvent(Player);
	// The start works with the added look-at, which shows that the earlier failure left nothing
	// behind that blocks the NPC.
	EXPECT_EQ(Dialogue->GetDialoguePhase(), EInteractiveDialoguePhase::BLEND_IN);
	Dialogue->ForceEndDialogue(false);
	EXPECT_TRUE(RunUntil(EInteractiveDialoguePhase::INACTIVE));
}

// What changes while the player is far away: the prompt's text is a field anyone may read, so it is
// right while far; a stop request left behind is cleared while far; a radius grown past the player
// is followed at once; once the player is back the first frame shows whether the NPC can be talked
// to and whether it follows.
TEST_F(ConversationTest, AnNpcChangedWhileThePlayerWasFarShowsItTheMomentThePlayerIsNear)
{
	const FVector Near = Player->GetActorLocation();
	// Change runs while the player is far. Message and bFollowingWhileFar are judged out there,
	// bCanInteract and bFollowing in the first frame after the player's return.
	struct FCase
	{
		const TCHAR* Name;
		bool bTopicBefore;
		TFunction<void(AConversationTestPromptNPC&)> Change;
		const TCHAR* Message;
		bool bCanInteract;
		bool bFollowing;
		bool bFollowingWhileFar = false;
	};
	const TSubclassOf<AInteractiveDialogueTopicData> Topic = AConversationTopicData::StaticClass();
	// The prompt shows its text as long as there is a topic, even when the component is inactive,
	// and is empty without one. Text written from outside is replaced by "Talk" again. Being
	// forced to look at the player brings following back without a topic, but not the ability to
	// talk.
	const FCase Cases[] = {
		{TEXT("nothing changed"), true, [](AConversationTestPromptNPC&) {}, TEXT("Talk"), true, true},
		{TEXT("its topic taken away"), true, [](AConversationTestPromptNPC& N) { N.Dialogue->SetInteractionTopicDialogue(nullptr); }, TEXT(""), false,
			false},
		{TEXT("a topic given"), false, [&](AConversationTestPromptNPC& N) { N.Dialogue->SetInteractionTopicDialogue(Topic); }, TEXT("Talk"), true, true},
		{TEXT("deactivated"), true, [](AConversationTestPromptNPC& N) { N.Dialogue->Deactivate(); }, TEXT("Talk"), false, false},
		{TEXT("made to look at the player without a topic"), true,
			[](AConversationTestPromptNPC& N) {
				N.Dialogue->SetInteractionTopicDialogue(nullptr);
				N.Dialogue->bForceLookingAtPlayer = true;
			},
			TEXT(""), false, true},
		{TEXT("a stop request left behind"), true, [](AConversationTestPromptNPC& N) { N.LookAt->bStopRequested = true; }, TEXT("Talk"), true, true},
		{TEXT("its prompt text overwritten"), true, [](AConversationTestPromptNPC& N) { N.Dialogue->InteractionMessage = FText::FromString(TEXT("Other")); },
			TEXT("Talk"), true, true},
		{TEXT("its following radius grown past the player"), true, [](AConversationTestPromptNPC& N) { N.LookAt->HeadFollowingRadius *= 8.f; }, TEXT("Talk"),
			true, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Player->SetActorLocation(Near);
		// A fresh NPC for each case, 200 units along Y from the player and turned to yaw -90,
		// which faces back towards the player.
		AConversationTestPromptNPC* Prompt =
			World->Spawn<AConversationTestPromptNPC>(AConversationTestPromptNPC::StaticClass(), FTransform(FRotator(0.0, -90.0, 0.0), Near + FVector(0.0, 200.0, 0.0)));
		ASSERT_NE(Prompt, nullptr);
		Prompt->Dialogue->SetInteractionTopicDialogue(Case.bTopicBefore ? Topic : nullptr);
		Prompt->Dialogue->Activate();
		World->Step();
		// Confirms the starting point: only an NPC with a topic follows the player standing in
		// front of it.
		ASSERT_EQ(Prompt->LookAt->IsFollowingPlayer(), Case.bTopicBefore);

		// Far along the NPC's facing, well beyond its following radius.
		Player->SetActorLocation(Near - FVector(0.0, Prompt->LookAt->HeadFollowingRadius * 4.0, 0.0));
		World->Step(3);
		ASSERT_FALSE(Prompt->LookAt->IsFollowingPlayer());
		Case.Change(*Prompt);
		// Three frames with the player still far: an NPC that left these changes alone until the
		// player came near would fail here.
		World->Step(3);
		EXPECT_EQ(Prompt->Dialogue->InteractionMessage.ToString(), Case.Message) << "while far";
		EXPECT_FALSE(Prompt->LookAt->bStopRequested) << "cleared while far";
		EXPECT_EQ(Prompt->LookAt->IsFollowingPlayer(), Case.bFollowingWhileFar);

		Player->SetActorLocation(Near);
		// A single frame, because the player must not see an outdated prompt or an NPC that turns
		// too late.
		World->Step();
		EXPECT_EQ(Prompt->Dialogue->InteractionMessage.ToString(), Case.Message);
		EXPECT_EQ(Prompt->Dialogue->CanInteract(), Case.bCanInteract);
		EXPECT_EQ(Prompt->LookAt->IsFollowingPlayer(), Case.bFollowing);
		// Removed before the next case, which spawns its NPC on the same spot.
		Prompt->Destroy();
		World->Step();
	}
}
