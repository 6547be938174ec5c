// The developer console's commands, typed into the player's console: what each does to the game
// and the client messages it gives.

#include "CheatsTestTypes.h"

#include "ArticyDatabaseSubsystem.h"
#include "GlobalVariables/ArticyGvName.h"

#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Debug/MyCheatManager.h"
#include "GameFramework/GameModeBase.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Enemies/AICrowdAgent.h"
#include "Enemies/AICrowdGroup.h"
#include "Enemies/AICrowdManager.h"
#include "Engine/LevelStreaming.h"
#include "EngineUtils.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Firearms/FPPRifle.h"

#include <gtest/gtest.h>

namespace CheatCommandTestsPrivate
{
// One row of the command table: the text to type, what to prepare, what to verify and the client
// messages to expect. Setup and Check may be null. Messages is compared in full, so an empty list
// means the command must stay silent.
struct FCommandCase
{
	const TCHAR* Command;
	TFunction<void(FCheatsScene&)> Setup;
	TFunction<void(FCheatsScene&)> Check;
	TArray<FString> Messages;
};

// The iterator also yields subclasses of the class, so the count includes them.
int32 CountActors(UWorld* World, UClass* Class)
{
	int32 Count = 0;
	for (TActorIterator<AActor> It(World, Class); It; ++It)
	{
		++Count;
	}
	return Count;
}

// Gives null for an unknown name. The rows dereference the result directly, so they may call it
// only after the row that fills the crowd.
const UAICrowdAgent* FindAgent(const FCheatsScene& Scene, const TCHAR* Name)
{
	for (const UAICrowdAgent* Agent : Scene.GetState()->AICrowdManager->Agents)
	{
		if (Agent->AgentName == Name)
		{
			return Agent;
		}
	}
	return nullptr;
}

// The owner is a bare actor, and registering the component makes it live in the scene's world. The
// two flags set the state from which the debug commands toggle.
UDialogueInteractiveComponent* AddDialogueComponent(FCheatsScene& Scene, bool bDistances, bool bState)
{
	AActor* Speaker = Scene.World.Spawn<AActor>();
	UDialogueInteractiveComponent* Component = NewObject<UDialogueInteractiveComponent>(Speaker);
	Component->RegisterComponent();
	Component->bDebugDistances = bDistances;
	Component->bDebugDialogueState = bState;
	return Component;
}
}

using namespace CheatCommandTestsPrivate;

// Runs a table of commands against one shared scene, in order. Many rows have no setup and build
// on what earlier ones left behind, such as the locked location, the crowd or the hidden HUD, so
// moving or removing a row can break those after it.
TEST(CheatCommands, EachCommandReachesItsTargetAndReportsOnlyUnknownNames)
{
	// Approval lives in the story's variables: this test's story knows one character.
	struct FScopedStoryVocabulary
	{
		// The old class is saved in the initializer list, before the body overwrites it. The
		// change is made on the class default object, which outlives this test, so it has to be
		// put back.
		FScopedStoryVocabulary()
			: Saved(GetMutableDefault<UArticyDatabaseSubsystem>()->GlobalVariablesClass)
		{
			GetMutableDefault<UArticyDatabaseSubsystem>()->GlobalVariablesClass = FSoftClassPath(UCheatsTestGlobalVariables::StaticClass());
		}
		~FScopedStoryVocabulary() { GetMutableDefault<UArticyDatabaseSubsystem>()->GlobalVariablesClass = Saved; }
		FSoftClassPath Saved;
	} StoryVocabulary;
	// Created after the story vocabulary, so the scene starts with the test's variables and is
	// destroyed before the old class is restored.
	FCheatsScene Scene;
	AMyGameState* State = Scene.GetState();
	AMyPlayerController* Player = Scene.GetPlayer();
	AFPPCharacter* Character = Scene.GetCharacter();
	UBackpack* Backpack = Scene.GetBackpack();
	UPlayerProgressionManager* Progression = Scene.GetProgression();
	// The rows use these pointers without further checks, so the test stops here if one is
	// missing.
	ASSERT_TRUE(State && Player && Character && Backpack && Progression && Scene.GetMode() && Scene.GetHUD());
	ASSERT_TRUE(State->AICrowdManager && Character->GameplayComponent);

	// The commands find classes by these aliases. B_Crate is an actor but no backpack item, so
	// Spawn must accept it while Add refuses it.
	State->ActorAliases.Add(TEXT("B_Ammo"), AAmmoItem::StaticClass());
	State->ActorAliases.Add(TEXT("B_PlayerRifle"), AFPPRifle::StaticClass());
	State->ActorAliases.Add(TEXT("B_BXQ_Chip"), FCheatsScene::RecordingChipClass());
	State->ActorAliases.Add(TEXT("B_Crate"), ACheatsTestTarget::StaticClass());

	// Live state the rows below share.
	TStrongObjectPtr<UAIMovementComponent> AIMovement(NewObject<UAIMovementComponent>(Scene.World.Spawn<AActor>()));
	// The speakers differ in the distances flag on purpose. If each component merely flipped its
	// own flag, they would still differ after the command, and the row would catch it.
	UDialogueInteractiveComponent* FirstSpeaker = AddDialogueComponent(Scene, false, true);
	UDialogueInteractiveComponent* SecondSpeaker = AddDialogueComponent(Scene, true, true);
	// The player carries a dialogue component of its own, found before the speakers: it starts as
	// the first speaker does.
	if (UDialogueInteractiveComponent* PlayerDialogue = Character->DialogueInteractiveComponent)
	{
		PlayerDialogue->bDebugDistances = FirstSpeaker->bDebugDistances;
		PlayerDialogue->bDebugDialogueState = FirstSpeaker->bDebugDialogueState;
	}
	// A weak pointer does not keep its object alive, so it can show whether the collection command
	// really removed it.
	TWeakObjectPtr<UObject> Loose;
	// Filled by the setup of the Message row and read again by the Spawn row to work out where the
	// crate should be.
	FVector ViewLocation;
	FRotator ViewRotation;
	const FString NotFound = TEXT("There's no defined alias: ");

	// The lambdas capture the locals by reference and run only in the loop below, so building the
	// table changes nothing in the scene. Amounts are added to what is there: Money 250 on top of
	// 100 gives 350.
	const FCommandCase Cases[] = {
		{TEXT("Money 250"), [&](FCheatsScene&) { State->Money = 100; }, [&](FCheatsScene&) { EXPECT_EQ(State->Money, 350); }, {}},
		{TEXT("Exp 40"), [&](FCheatsScene&) { Progression->ExpToAchieveNextLevel = {1000}; Progression->ExpLevel = 1; Progression->ExpPointsOnCurrentLevel = 0; },
			[&](FCheatsScene&) { EXPECT_EQ(Progression->ExpPointsOnCurrentLevel, 40); }, {}},
		{TEXT("AddSkillPoints 3"), [&](FCheatsScene&) { Progression->FreeSkillPoints = 2; },
			[&](FCheatsScene&) { EXPECT_EQ(Progression->FreeSkillPoints, 5); }, {}},
		{TEXT("AddApprovalRatingPoints Mira 5"), [&](FCheatsScene&)
		{
			// Starts the rating at 1, so with a multiplier of 1 the five points bring it to 6.
			// With the multiplier at 0 it would stay at 1.
			UArticyGlobalVariables::GetDefault(State)->SetIntVariable(FArticyGvName(FName(TEXT("Approval.Mira"))), 1);
			// The player's multiplier scales approval; this bare character starts every attribute at 0.
			Character->AbilitySystemComponent->SetNumericAttributeBase(UAttributeSetBase::GetApprovalMultiplierAttribute(), 1.f);
		},
			[&](FCheatsScene&) { EXPECT_EQ(Progression->GetApprovalRatingPoints(TEXT("Mira")), 6); }, {}},
		{TEXT("AddLocation MAP_Docks"), nullptr, [&](FCheatsScene&)
		{
			const int32 Index = State->FindAvailableLocation(TEXT("MAP_Docks"));
			ASSERT_NE(Index, INDEX_NONE);
			// Added with the attention marker on.
			EXPECT_FALSE(State->AvailableMapLocations[Index].bClicked);
		}, {}},
		{TEXT("LockLocation MAP_Docks"), nullptr, [&](FCheatsScene&)
		{
			// Works on the location the row above added. Locking takes it off the available list
			// and remembers it as disabled, which is what lets the next row unlock it.
			EXPECT_EQ(State->FindAvailableLocation(TEXT("MAP_Docks")), INDEX_NONE);
			EXPECT_TRUE(State->DisabledMapLocations.Contains(TEXT("MAP_Docks")));
		}, {}},
		{TEXT("UnlockLocation MAP_Docks"), nullptr, [&](FCheatsScene&) { EXPECT_NE(State->FindAvailableLocation(TEXT("MAP_Docks")), INDEX_NONE); }, {}},
		{TEXT("RemoveLocation MAP_Docks"), nullptr, [&](FCheatsScene&) { EXPECT_EQ(State->FindAvailableLocation(TEXT("MAP_Docks")), INDEX_NONE); }, {}},
		{TEXT("RemoveAllLocations"), [&](FCheatsScene&)
		{
			// Two new names, since MAP_Docks was removed by the row before.
			State->AddAvailableLocation(TEXT("MAP_Harbour"), false);
			State->AddAvailableLocation(TEXT("MAP_Tower"), false);
		}, [&](FCheatsScene&)
		{
			EXPECT_EQ(State->AvailableMapLocations.Num(), 0);
			// Despite the command's name the locations are kept as disabled. The count of 2 also
			// shows that MAP_Docks, unlocked and then removed, is not among them.
			EXPECT_EQ(State->DisabledMapLocations.Num(), 2);
		}, {}},
		{TEXT("UnlockAllLocations"), nullptr, [&](FCheatsScene&)
		{
			// Relies on the disabled list the previous row left.
			EXPECT_NE(State->FindAvailableLocation(TEXT("MAP_Harbour")), INDEX_NONE);
			EXPECT_NE(State->FindAvailableLocation(TEXT("MAP_Tower")), INDEX_NONE);
		}, {}},
		{TEXT("Add 5 B_Ammo"), nullptr, [&](FCheatsScene&) { EXPECT_EQ(Backpack->GetItemAmount(AAmmoItem::StaticClass()), 5); }, {}},
		{TEXT("Add 2 NoSuchThing"), nullptr, nullptr, {NotFound + TEXT("NoSuchThing")}},
		// A known alias of something that is no backpack item is as good as unknown.
		{TEXT("Add 1 B_Crate"), nullptr, [&](FCheatsScene&) { EXPECT_EQ(Backpack->GetItemAmount(ACheatsTestTarget::StaticClass()), 0); }, {NotFound + TEXT("B_Crate")}},
		{TEXT("AddWeapon B_PlayerRifle"), nullptr, [&](FCheatsScene&)
		{
			EXPECT_EQ(Backpack->GetItemAmount(AFPPRifle::StaticClass()), 1);
			// Looks for the slot by exact class, because the ammo of an earlier row also sits in
			// the backpack.
			const FBackpackSlot* Slot = Backpack->Slots.FindByPredicate([](const FBackpackSlot& Each) { return Each.ItemClass.Get() == AFPPRifle::StaticClass(); });
			ASSERT_NE(Slot, nullptr);
			// A count of 1 is not enough for a weapon: the slot must also hold a live item.
			EXPECT_TRUE(Slot->bHasItemInstance && Slot->Item);
		}, {}},
		{TEXT("AddWeapon NoSuchWeapon"), nullptr, nullptr, {}},
		{TEXT("Chip Fast"), nullptr, [&](FCheatsScene&)
		{
			// The log is compared as an ordered list, so the chip must be randomized first and
			// given the named configuration afterwards.
			EXPECT_EQ(FCheatsEventLog::Get(), (TArray<FString>{TEXT("RandomizeChip(3,0)"), TEXT("SetConfiguration(Fast)")}));
			EXPECT_EQ(Backpack->GetItemAmount(FCheatsScene::RecordingChipClass()), 1);
		}, {}},
		{TEXT("BoostDamageForCurrentWeapon 1.5"), [&](FCheatsScene& S)
		{
			AFPPRifle* Rifle = S.World.Spawn<AFPPRifle>();
			// 15 times 1.5 is 22.5, and the check expects 22: the fraction is dropped, not rounded
			// up.
			Rifle->FPPWeaponConfig.HitDamage = 15;
			Backpack->CurrentWeapon = Rifle;
		}, [&](FCheatsScene&) { EXPECT_EQ(CastChecked<AFPPRifle>(Backpack->CurrentWeapon)->FPPWeaponConfig.HitDamage, 22); }, {}},
		{TEXT("DebugAimAssist"), nullptr, [&](FCheatsScene&) { EXPECT_TRUE(Player->bDrawAimAssistDebug); }, {}},
		{TEXT("TurnOffAimAssist"), nullptr, [&](FCheatsScene&) { EXPECT_FALSE(Player->bAimAssistEnabled); }, {}},
		{TEXT("TurnOnAimAssist"), nullptr, [&](FCheatsScene&) { EXPECT_TRUE(Player->bAimAssistEnabled); }, {}},
		{TEXT("Invisibility"), [&](FCheatsScene&) { Character->GameplayComponent->bVisibleForAI = true; },
			[&](FCheatsScene&) { EXPECT_FALSE(Character->GameplayComponent->bVisibleForAI); }, {}},
		{TEXT("ToggleMovementTickOptimization"), [&](FCheatsScene&) { AIMovement->bUseTickOptimization = true; },
			[&](FCheatsScene&) { EXPECT_FALSE(AIMovement->bUseTickOptimization); }, {TEXT("Optimization set to false")}},
		{TEXT("ToggleMovementTickOptimization"), nullptr, [&](FCheatsScene&) { EXPECT_TRUE(AIMovement->bUseTickOptimization); }, {TEXT("Optimization set to true")}},
		{TEXT("ScreenshotMode"), nullptr, [&](FCheatsScene& S)
		{
			EXPECT_TRUE(S.GetMode()->bIsInScreenshotMode);
			// The log starts empty for each row, so this also proves that nothing else was
			// recorded.
			EXPECT_EQ(FCheatsEventLog::Get(), TArray<FString>{TEXT("ScreenshotMode(1)")});
		}, {}},
		{TEXT("Edit"), nullptr, [&](FCheatsScene&) { EXPECT_EQ(FCheatsEventLog::Get(), TArray<FString>{TEXT("OpenQuestEditor")}); }, {}},
		{TEXT("ShowApprovalRatings"), nullptr, [&](FCheatsScene&) { EXPECT_EQ(FCheatsEventLog::Get(), TArray<FString>{TEXT("ShowApprovalRatings")}); }, {}},
		{TEXT("HideHud"), [&](FCheatsScene&) { Character->FPPHUDWidget = NewObject<UFPPHudWidget>(Character); }, [&](FCheatsScene& S)
		{
			EXPECT_EQ(S.GetHUD()->GetVisibility(), ESlateVisibility::Hidden);
			// The flag is checked apart from the visibility because the two can disagree, as the
			// second HideHud shows.
			EXPECT_TRUE(S.GetHUD()->bHiddenByCheat);
			EXPECT_EQ(Character->FPPHUDWidget->GetVisibility(), ESlateVisibility::Hidden);
			EXPECT_TRUE(Character->FPPHUDWidget->bHiddenByCheat);
			EXPECT_EQ(FCheatsEventLog::Get(), TArray<FString>{TEXT("MuteUISounds")});
		}, {}},
		// The flags flip; the widgets stay hidden.
		{TEXT("HideHud"), nullptr, [&](FCheatsScene& S)
		{
			// Uses the first-person widget that the previous row's setup created.
			EXPECT_EQ(S.GetHUD()->GetVisibility(), ESlateVisibility::Hidden);
			EXPECT_FALSE(S.GetHUD()->bHiddenByCheat);
			EXPECT_FALSE(Character->FPPHUDWidget->bHiddenByCheat);
		}, {}},
		{TEXT("ShowCrowdAgentDebug WALKER true"), [&](FCheatsScene&)
		{
			UAICrowdManager* Crowd = State->AICrowdManager;
			// The command is typed as WALKER, so the row also shows that case does not matter in
			// agent names.
			for (const TCHAR* Name : {TEXT("Walker"), TEXT("Sitter")})
			{
				UAICrowdAgent* Agent = NewObject<UAICrowdAgent>(Crowd);
				Agent->AgentName = Name;
				Crowd->Agents.Add(Agent);
			}
			UAICrowdGroup* Group = NewObject<UAICrowdGroup>(Crowd);
			Group->GroupName = TEXT("Benches");
			// Index 1 is the Sitter only as long as the crowd manager starts without agents.
			// Walker stays outside the group, so the two can be told apart.
			Group->Members.Add(Crowd->Agents[1]);
			Crowd->Groups.Add(Group);
		}, [&](FCheatsScene& S)
		{
			EXPECT_TRUE(FindAgent(S, TEXT("Walker"))->bDrawDebug);
			EXPECT_FALSE(FindAgent(S, TEXT("Sitter"))->bDrawDebug);
		}, {}},
		{TEXT("ShowCrowdGroupDebug benches true"), nullptr, [&](FCheatsScene& S)
		{
			EXPECT_TRUE(State->AICrowdManager->Groups[0]->bDrawDebug);
			// Switching a group on reaches its members too. Sitter was still off after the row
			// before.
			EXPECT_TRUE(FindAgent(S, TEXT("Sitter"))->bDrawDebug);
		}, {}},
		{TEXT("ShowCrowdAllDebug false"), nullptr, [&](FCheatsScene& S)
		{
			// Walker, the group and its member were all switched on by the two rows above, so each
			// of these checks sees a real change.
			EXPECT_FALSE(State->AICrowdManager->Groups[0]->bDrawDebug);
			EXPECT_FALSE(FindAgent(S, TEXT("Walker"))->bDrawDebug);
			EXPECT_FALSE(FindAgent(S, TEXT("Sitter"))->bDrawDebug);
		}, {}},
		// Every component follows the opposite of the first one found.
		{TEXT("DialogueDistancesDebug"), nullptr, [&](FCheatsScene&)
		{
			// The first component found had the flag off, so all are switched on. The second
			// speaker was on already and must stay on.
			EXPECT_TRUE(FirstSpeaker->bDebugDistances);
			EXPECT_TRUE(SecondSpeaker->bDebugDistances);
		}, {}},
		{TEXT("DialogueStateDebug"), nullptr, [&](FCheatsScene&)
		{
			// Here both speakers started with the flag on, so both go off.
			EXPECT_FALSE(FirstSpeaker->bDebugDialogueState);
			EXPECT_FALSE(SecondSpeaker->bDebugDialogueState);
		}, {}},
		{TEXT("UnlockAll"), [&](FCheatsScene&) { Progression->FreeSkillPoints = 4; Progression->ExpToAchieveNextLevel = {100, 200}; Progression->ExpLevel = 1; }, [&](FCheatsScene&)
		{
			EXPECT_TRUE(State->bUnlockAll);
			EXPECT_EQ(Backpack->ExtraSlots, 100);
			// The ammo, rifle and chip added by earlier rows are gone from the backpack, so rows
			// that count items have to come before this one.
			EXPECT_EQ(Backpack->Slots.Num(), 0);
			// The setup gave four free points, so 0 is a change and not just the starting value.
			EXPECT_EQ(Progression->FreeSkillPoints, 0);
			EXPECT_TRUE(Progression->IsAtMaxLevel());
		}, {}},
		{TEXT("Message open the gate"), [&](FCheatsScene& S)
		{
			// A level view makes the line to the target predictable. The step lets the camera
			// follow the new rotation before the view point is read.
			Player->SetControlRotation(FRotator::ZeroRotator);
			S.World.Step();
			Player->GetPlayerViewPoint(ViewLocation, ViewRotation);
			// The centre is 500 units away and the box reaches 50 units each way, so the view
			// meets its near face at 450. The Spawn row counts on that distance.
			S.PlaceTarget(ViewLocation + ViewRotation.Vector() * 500.0, FVector(50.0));
		}, [&](FCheatsScene&) { EXPECT_EQ(FCheatsEventLog::Get(), TArray<FString>{TEXT("HandleMessage(open the gate)")}); }, {}},
		{TEXT("Spawn B_Crate"), nullptr, [&](FCheatsScene& S)
		{
			// The recording target and the new crate.
			ASSERT_EQ(CountActors(S.World.GetWorld(), ACheatsTestTarget::StaticClass()), 2);
			for (TActorIterator<ACheatsTestTarget> It(S.World.GetWorld()); It; ++It)
			{
				// The iterator also yields the recording target, which is of a derived class and
				// stands at 500 units. Comparing the exact class leaves only the new crate to
				// measure.
				if (It->GetClass() == ACheatsTestTarget::StaticClass())
				{
					// Four units in front of the face the view hit, turned to face the player.
					const FVector Expected = ViewLocation + ViewRotation.Vector() * 450.0 - ViewRotation.Vector() * 4.0;
					// 450 minus 4 puts the crate 446 units along the view, with half a unit of
					// tolerance.
					EXPECT_TRUE(It->GetActorLocation().Equals(Expected, 0.5)) << *It->GetActorLocation().ToString() << " / " << *Expected.ToString();
					// Normalizing removes full turns: a yaw of -180 against an expected 180
					// differs by -360, which becomes 0.
					EXPECT_NEAR(FRotator::NormalizeAxis(It->GetActorRotation().Yaw - (ViewRotation.Yaw + 180.0)), 0.0, 0.01);
					EXPECT_NEAR(It->GetActorRotation().Pitch, 0.0, 0.01);
				}
			}
		}, {}},
		{TEXT("Spawn NoSuchActor"), nullptr, nullptr, {NotFound + TEXT("NoSuchActor")}},
		{TEXT("DebugWindow 1"), nullptr, [&](FCheatsScene&) { EXPECT_EQ(FCheatsEventLog::Get().Num(), 0); }, {}},
		{TEXT("Dialogue"), nullptr, [&](FCheatsScene&) { EXPECT_EQ(FCheatsEventLog::Get().Num(), 0); }, {}},
		{TEXT("ShowObjectiveTargetDebug 1"), nullptr, [&](FCheatsScene&) { EXPECT_EQ(FCheatsEventLog::Get().Num(), 0); }, {}},
		{TEXT("ForceGarbageCollection"), [&](FCheatsScene&) { Loose = NewObject<UAICrowdAgent>(GetTransientPackage()); },
			[&](FCheatsScene&) { EXPECT_FALSE(Loose.IsValid()); }, {}},
	};

	for (const FCommandCase& Case : Cases)
	{
		// Names the command in each failure, which a bare line in this loop could not do.
		SCOPED_TRACE(Case.Command);
		// Cleared before the setup, so a row sees only its own events and can compare the whole
		// log.
		FCheatsEventLog::Get().Reset();
		if (Case.Setup)
		{
			Case.Setup(Scene);
		}
		const TArray<FString> Messages = Scene.Run(Case.Command);
		// Checked for every row, so a command that should be silent fails on an unexpected message
		// even when the row has no Check.
		EXPECT_EQ(Messages, Case.Messages);
		if (Case.Check)
		{
			Case.Check(Scene);
		}
	}
}

TEST(CheatCommands, ShowAllEnemiesFlipsTheAlwaysVisibleIconsSetting)
{
	FCheatsScene Scene;
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	// The setting may start either way, so the test compares with the value it found and not with
	// a fixed one.
	const bool bBefore = Settings->GetEnemyIconAlwaysVisible();
	Scene.Run(TEXT("ShowAllEnemies"));
	EXPECT_NE(Settings->GetEnemyIconAlwaysVisible(), bBefore);
	// The apply step passed it on to the HUD.
	EXPECT_EQ(Scene.GetHUD()->bEnemyIconsAlwaysVisible, !bBefore);
	// The second run proves the flip works in both directions and leaves the setting as it was
	// found.
	Scene.Run(TEXT("ShowAllEnemies"));
	EXPECT_EQ(Settings->GetEnemyIconAlwaysVisible(), bBefore);
}

TEST(CheatCommands, WalkSpeedScalesFromTheSpeedsItFirstSaw)
{
	FCheatsScene Scene;
	// Lets a missing character end in the assertion below and not in a null dereference.
	UFPPMovementComponent* Movement = Scene.GetCharacter() ? Scene.GetCharacter()->GetFPPMovementComponent() : nullptr;
	ASSERT_NE(Movement, nullptr);
	// Three different speeds, so a mix-up between them would show in the results.
	Movement->MaxSpeedSprinting = 800.0f;
	Movement->MaxWalkSpeed = 400.0f;
	Movement->MaxWalkSpeedCrouched = 200.0f;

	Scene.Run(TEXT("WalkSpeed 2"));
	EXPECT_FLOAT_EQ(Movement->MaxSpeedSprinting, 1600.0f);
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 800.0f);
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeedCrouched, 400.0f);
	// Half of what it first saw, not half of the doubled speeds.
	Scene.Run(TEXT("WalkSpeed 0.5"));
	// Half of the original 800. Scaling the current 1600 would have given 800.
	EXPECT_FLOAT_EQ(Movement->MaxSpeedSprinting, 400.0f);
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 200.0f);
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeedCrouched, 100.0f);
}

// In a world without the game's state and mode, the commands that act through them do nothing.
TEST(CheatCommands, CommandsOfTheGameStateAndModeWaitForTheGamesOwn)
{
	// The engine's plain game mode stands in for the game's own, so commands that look for the
	// game's state or mode find neither.
	FTestWorldOptions Options;
	Options.GameModeClass = AGameModeBase::StaticClass();
	FTestWorld World(Options);
	APlayerController* Player = World.GetPlayerController();
	ASSERT_TRUE(Player && Player->CheatManager);
	// The player controller of a world without the game's classes still has the game's commands.
	Player->CheatManager = NewObject<UMyCheatManager>(Player);
	// Opened after the world is set up, so only lines logged while the commands run are counted.
	FScopedLogCapture Capture;
	for (const TCHAR* Command : {TEXT("Money 5"), TEXT("Add 1 B_Ammo"), TEXT("AddLocation MAP_Docks"), TEXT("Chip Fast"), TEXT("ScreenshotMode"),
		TEXT("Edit"), TEXT("ShowCrowdAllDebug true"), TEXT("AddSkillPoints 1"), TEXT("UnlockAll"), TEXT("Spawn B_Crate"), TEXT("HideHud")})
	{
		World.ConsoleCommand(Command);
	}
	EXPECT_EQ(Capture.Count(ELogVerbosity::Error), 0);
	// Add and Spawn name aliases that nobody registered here. They must stop before the alias
	// lookup, so not even the notice about an unknown name appears.
	EXPECT_FALSE(Capture.Contains(TEXT("There's no defined alias")));
}

// Saved objects placed in a streamed section are listed; those of the persistent level are not.
TEST(CheatCommands, DebugSaveGameAssetsListsSavedActorsOfStreamedSections)
{
	FCheatsScene Scene;
	UWorld* World = Scene.World.GetWorld();
	ASSERT_NE(World, nullptr);
	ULevelStreaming* Section = NewObject<ULevelStreaming>(World);
	Section->SetWorldAssetByPackageName(FName(TEXT("/Game/Maps/Section_Docks")));
	// The section must be known to the world and marked to be loaded before the blocking call,
	// which then finishes the load without waiting for frames.
	World->AddStreamingLevel(Section);
	Section->SetShouldBeLoaded(true);
	World->BlockTillLevelStreamingCompleted();
	ASSERT_TRUE(Section->IsLevelLoaded());

	FActorSpawnParameters InSection;
	// Without this override the actors would be spawned in the world's current level and not in
	// the section.
	InSection.OverrideLevel = Section->GetLoadedLevel();
	const AChipItem* Streamed = Scene.World.Spawn<AChipItem>(AChipItem::StaticClass(), FTransform::Identity, InSection);
	// The same class as the streamed chip, so only the level they are in can explain a different
	// result.
	const AChipItem* Persistent = Scene.World.Spawn<AChipItem>();
	// Not a saved object, though in the section.
	Scene.World.Spawn<AActor>(AActor::StaticClass(), FTransform::Identity, InSection);
	ASSERT_TRUE(Streamed && Persistent);

	FScopedLogCapture Capture;
	Scene.Run(TEXT("DebugSaveGameAssets"));
	int32 Listed = 0;
	for (const FCapturedLogLine& Line : Capture.GetLines())
	{
		// Counts by the end of the message, whatever object is named, so an unexpected actor in
		// the list would raise the number.
		Listed += Line.Message.EndsWith(TEXT(" will not save due to being on a wrong sublevel")) ? 1 : 0;
	}
	// Exactly one line rules out the plain actor in the section as well as the persistent chip.
	EXPECT_EQ(Listed, 1);
	EXPECT_TRUE(Capture.Contains(*(Streamed->GetPathName() + TEXT(" will not save due to being on a wrong sublevel"))));
	// Matches a shorter text than the line above, so the persistent chip must not be reported for
	// another reason either.
	EXPECT_FALSE(Capture.Contains(*(Persistent->GetPathName() + TEXT(" will not save"))));
}
