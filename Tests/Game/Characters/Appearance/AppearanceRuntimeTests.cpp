// The appearance while the game runs: the finest level of detail forced during cutscenes and
// dialogues (the dialogue's participants included), the owner held to manual activation, head and
// beard switched to cheaper settings as the camera goes far, and the parts' pose links around a
// ragdoll.

#include "AppearanceTestSupport.h"

#include "Camera/CameraActor.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "LevelFlow/GameplayActivationComponent.h"

namespace
{
// The order here must match ForcedParts and AutomaticParts, which are compared index by index:
// hair and hat come last because they are the two expected to stay free. A forced level in the
// engine is one-based: 1 pins LOD 0, and 0 leaves the choice to the engine.
TArray<int32> ForcedLODs(const AAppearanceTestCharacter* Character)
{
	return {Character->Body->GetForcedLOD(), Character->Bottom->GetForcedLOD(), Character->HeadMesh->GetForcedLOD(), Character->BeardMesh->GetForcedLOD(),
		Character->FaceWearMesh->GetForcedLOD(), Character->HairMesh->GetForcedLOD(), Character->HatMesh->GetForcedLOD()};
}

// Base, lower body, head, beard and face wear forced; hair and hat never.
const TArray<int32> ForcedParts = {1, 1, 1, 1, 1, 0, 0};
const TArray<int32> AutomaticParts = {0, 0, 0, 0, 0, 0, 0};
} // namespace

// Each test gets its own world from the base fixture, so subscriptions to the cutscene manager or
// the dialogue player do not carry over from one test to the next.
class FAppearanceRuntimeTest : public FAppearanceTest
{
protected:
	// Extra runs inside the deferred spawn, so the flags it sets are in place before the
	// components register and play begins. It is called unchecked, so callers pass an empty lambda
	// when there is nothing to set. Repeated calls reuse the same asset names; the asset factory
	// numbers the later ones.
	AAppearanceTestCharacter* SpawnCharacter(const std::function<void(UCharacterAppearanceComponent*)>& Extra, const FVector& Location = FVector(500.0, 0.0, 0.0))
	{
		UCharacterSetDataAsset* Set = Assets.MakeFixedSet(TEXT("Set"), Assets.MakeBody(TEXT("Body")), Assets.MakeHead(TEXT("Anna")), Assets.MakeHair(TEXT("Hair")));
		// Capturing Extra by reference is enough, because SpawnWith runs the setup before it
		// returns.
		return SpawnWith<AAppearanceTestCharacter>([Set, &Extra](AAppearanceTestCharacter* C)
		{
			C->Appearance->CharacterDataSet = Set;
			Extra(C->Appearance);
		}, Location);
	}

	// The manager is looked up as a component of the game state, which the test game mode chooses.
	// The result is null without a game state or without that component, so callers assert it
	// before use.
	UCutsceneManager* Cutscenes() const
	{
		AGameStateBase* GameState = World->GetWorld()->GetGameState();
		return GameState ? GameState->FindComponentByClass<UCutsceneManager>() : nullptr;
	}
};

// Three characters separate two questions: who follows cutscenes at all, and whose detail is
// forced. Either cutscene flag is enough to follow them, but bCutsceneForceLOD0 is what forces the
// parts.
TEST_F(FAppearanceRuntimeTest, CutscenesForceTheFinestDetailOfTheBodyParts)
{
	UCutsceneManager* Manager = Cutscenes();
	ASSERT_NE(Manager, nullptr);
	AAppearanceTestCharacter* Forced = SpawnCharacter([](UCharacterAppearanceComponent* A) { A->bCutsceneForceLOD0 = true; });
	AAppearanceTestCharacter* Listening = SpawnCharacter([](UCharacterAppearanceComponent* A) { A->bCutsceneIgnoreBodyType = true; });
	AAppearanceTestCharacter* Deaf = SpawnCharacter([](UCharacterAppearanceComponent*) {});
	ASSERT_TRUE(Forced && Listening && Deaf);

	Manager->NotifySubscribersAboutCutsceneState(true);
	EXPECT_EQ(ForcedLODs(Forced), ForcedParts);
	EXPECT_TRUE(Listening->Appearance->IsCutscenePlaying());
	EXPECT_EQ(ForcedLODs(Listening), AutomaticParts) << "following cutscenes without forcing the detail";
	// With neither cutscene flag set the component does not follow the manager, so its playing
	// state stays false even while a cutscene runs.
	EXPECT_FALSE(Deaf->Appearance->IsCutscenePlaying());

	// A character that begins play during a cutscene is forced at once.
	AAppearanceTestCharacter* Late = SpawnCharacter([](UCharacterAppearanceComponent* A) { A->bCutsceneForceLOD0 = true; });
	EXPECT_EQ(ForcedLODs(Late), ForcedParts);

	// The end of the cutscene must also release Late, which never received the start notification
	// and was forced when it began play.
	Manager->NotifySubscribersAboutCutsceneState(false);
	EXPECT_EQ(ForcedLODs(Forced), AutomaticParts);
	EXPECT_EQ(ForcedLODs(Late), AutomaticParts);

	// After end of play the manager no longer reaches it.
	Forced->Destroy();
	World->Step();
	// The broadcast runs once more with Forced destroyed, and Late, still subscribed, must be
	// forced as before.
	Manager->NotifySubscribersAboutCutsceneState(true);
	EXPECT_EQ(ForcedLODs(Late), ForcedParts);
}

// The owner's activation override changes when both flags are set. With one of them off it stays
// NotDefined, so neither flag may have this effect alone.
TEST_F(FAppearanceRuntimeTest, ForcingTheDetailHoldsTheOwnerToManualActivation)
{
	const struct
	{
		bool bForce;
		bool bDisableOptimization;
		EActivationPolicy Expected;
	} Cases[] = {
		{true, true, EActivationPolicy::OnlyManualActivation},
		{true, false, EActivationPolicy::NotDefined},
		{false, true, EActivationPolicy::NotDefined},
	};
	for (const auto& Case : Cases)
	{
		UGameplayActivationComponent* Activation = nullptr;
		// The activation component is created in the setup step, so the appearance component can
		// find it on its owner once the actor finishes spawning. The pointer is carried out
		// through the reference capture for the check below.
		SpawnWith<AAppearanceTestCharacter>([&](AAppearanceTestCharacter* C)
		{
			Activation = NewObject<UGameplayActivationComponent>(C, TEXT("Activation"));
			C->AddInstanceComponent(Activation);
			C->Appearance->bCutsceneForceLOD0 = Case.bForce;
			C->Appearance->bDisableOptimizationWithForceLOD0 = Case.bDisableOptimization;
		});
		ASSERT_NE(Activation, nullptr);
		EXPECT_EQ(Activation->ActivationPolicyOverride, Case.Expected) << Case.bForce << " " << Case.bDisableOptimization;
	}
}

// Listener follows dialogues, DialogueOnly lacks the cutscene flag needed for that, and
// Participant has no flags but is listed in the dialogue. The test follows the flag written into
// Participant from start to end, then repeats the start without Listener.
TEST_F(FAppearanceRuntimeTest, ADialogueForcesItsParticipantsAndGivesBackTheirFlag)
{
	UDialoguePlayerComponent* Player = UGlobalFunctionLibrary::GetDialoguePlayerComponent(World->GetWorld());
	ASSERT_NE(Player, nullptr);
	AAppearanceTestCharacter* Listener = SpawnCharacter([](UCharacterAppearanceComponent* A)
	{
		A->bCutsceneForceLOD0 = true;
		A->bDialogueForceLOD0 = true;
	});
	// Without the cutscene flags a character does not follow dialogues at all.
	AAppearanceTestCharacter* DialogueOnly = SpawnCharacter([](UCharacterAppearanceComponent* A) { A->bDialogueForceLOD0 = true; });
	AAppearanceTestCharacter* Participant = SpawnCharacter([](UCharacterAppearanceComponent*) {});
	AInteractiveDialogueData* Dialogue = World->Spawn<AInteractiveDialogueData>();
	ASSERT_TRUE(Listener && DialogueOnly && Participant && Dialogue);
	Dialogue->AddDialogueParticipant(Participant);
	// A plain actor without an appearance component is listed too, so walking the participants has
	// to cope with one that has nothing to force.
	Dialogue->AddDialogueParticipant(World->Spawn<AActor>());

	// No dialogue being played: nothing happens.
	Player->SetDialogueState(nullptr, true);
	EXPECT_FALSE(Listener->Appearance->IsDialoguePlaying());

	Player->SetDialogueState(Dialogue, true);
	EXPECT_TRUE(Listener->Appearance->IsDialoguePlaying());
	EXPECT_EQ(ForcedLODs(Listener), ForcedParts);
	EXPECT_FALSE(DialogueOnly->Appearance->IsDialoguePlaying());
	EXPECT_EQ(ForcedLODs(DialogueOnly), AutomaticParts);
	// Participant was spawned with this flag off, so finding it on means it was written at the
	// start of the dialogue, and the forced levels checked next follow from it.
	EXPECT_TRUE(Participant->Appearance->bCutsceneForceLOD0) << "the dialogue writes its state into every participant";
	EXPECT_EQ(ForcedLODs(Participant), ForcedParts);

	Player->SetDialogueState(Dialogue, false);
	EXPECT_EQ(ForcedLODs(Listener), AutomaticParts);
	// The flag must return to off when the dialogue ends; left on, the character would be forced
	// by later cutscenes as well.
	EXPECT_FALSE(Participant->Appearance->bCutsceneForceLOD0);
	EXPECT_EQ(ForcedLODs(Participant), AutomaticParts);

	// Gone from play: the dialogue player no longer calls it.
	Listener->Destroy();
	World->Step();
	Player->SetDialogueState(Dialogue, true);
	// The flag staying off shows that participants are reached through a character that follows
	// the dialogue. Listener was the one doing so, and with it gone the same dialogue no longer
	// changes Participant.
	EXPECT_FALSE(Participant->Appearance->bCutsceneForceLOD0);
}

// The limit is set to 1000 and the character starts at x = 500. The camera goes from 600 (distance
// 100, near) to 2000 (distance 1500, far), and the parts switch on such a crossing, not on every
// check.
TEST_F(FAppearanceRuntimeTest, HeadAndBeardGoCheapOnlyWhenTheCameraCrossesTheDistance)
{
	APlayerController* Controller = World->GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	ACameraActor* Camera = World->Spawn<ACameraActor>(ACameraActor::StaticClass(), FTransform(FVector(600.0, 0.0, 0.0)));
	ASSERT_NE(Camera, nullptr);
	// The distance is measured from the player's view, so the test moves the view by making its
	// own camera the view target.
	Controller->SetViewTarget(Camera);
	AAppearanceTestCharacter* Character = SpawnCharacter([](UCharacterAppearanceComponent* A)
	{
		A->ShouldOptimizeHead(true);
		// These two properties are written by path through reflection; SetPrivate reports a test
		// failure if a name no longer resolves.
		SetPrivate(A, TEXT("DistanceToOptimizePostProcesses"), 1000.0f);
		SetPrivate(A, TEXT("HeadAnimInstanceClass"), TSubclassOf<UAnimInstance>(UAppearanceTestAnimInstance::StaticClass()));
	});
	ASSERT_NE(Character, nullptr);
	USkeletalMeshComponent* Head = Character->HeadMesh;
	USkeletalMeshComponent* Beard = Character->BeardMesh;
	World->Step(2);
	EXPECT_FALSE(Head->IsClothingSimulationSuspended()) << "near from the start: nothing to switch";
	EXPECT_EQ(Head->GetLeaderPoseComponent(), Character->Body);

	Camera->SetActorLocation(FVector(2000.0, 0.0, 0.0));
	World->Step(2);
	EXPECT_TRUE(Head->IsClothingSimulationSuspended());
	EXPECT_TRUE(Beard->IsClothingSimulationSuspended());
	EXPECT_TRUE(Head->GetDisablePostProcessBlueprint());
	EXPECT_TRUE(Beard->GetDisablePostProcessBlueprint());
	// While far, the parts copy poses along a chain: the beard follows the head and the head
	// follows the body, so neither needs its own animation.
	EXPECT_EQ(Head->GetLeaderPoseComponent(), Character->Body);
	EXPECT_EQ(Beard->GetLeaderPoseComponent(), Head);

	// Still far: the parts are left alone, so a change made meanwhile stays.
	Head->ResumeClothingSimulation();
	// Distance is still 1500, so no crossing happens and the cloth resumed by hand must keep
	// running. If the cheap settings were applied again on each check, it would be suspended here.
	World->Step(2);
	EXPECT_FALSE(Head->IsClothingSimulationSuspended());

	// A camera at the origin is no camera: skipped although it is far.
	Camera->SetActorLocation(FVector::ZeroVector);
	Character->SetActorLocation(FVector(5000.0, 0.0, 0.0));
	World->Step(2);
	// The beard is checked because the head's cloth was resumed by hand above. It staying
	// suspended shows that no switch back to near took place.
	EXPECT_TRUE(Beard->IsClothingSimulationSuspended());

	// Distance is now 300, below the limit, so everything is undone: cloth and post process run
	// again, the leader links are cut, and the head gets the animation class set at spawn.
	Camera->SetActorLocation(FVector(5300.0, 0.0, 0.0));
	World->Step(2);
	EXPECT_FALSE(Beard->IsClothingSimulationSuspended());
	EXPECT_FALSE(Head->GetDisablePostProcessBlueprint());
	EXPECT_EQ(Head->GetLeaderPoseComponent(), nullptr);
	EXPECT_EQ(Beard->GetLeaderPoseComponent(), nullptr);
	EXPECT_EQ(Head->GetAnimClass(), UAppearanceTestAnimInstance::StaticClass());
	EXPECT_EQ(Beard->GetAnimClass(), nullptr) << "no beard class given";

	// A part that may not make cloth actors is never suspended.
	Camera->SetActorLocation(FVector(600.0, 0.0, 0.0));
	Beard->bAllowClothActors = false;
	World->Step(2);
	// Distance is 4400, so the far settings apply again. The post process is still turned off for
	// the beard, which shows that the cloth check skips the suspension alone and not the rest of
	// the switch.
	EXPECT_FALSE(Beard->IsClothingSimulationSuspended());
	EXPECT_TRUE(Beard->GetDisablePostProcessBlueprint());
}

// Starting a ragdoll makes the body's child meshes follow its pose. Returning from it restores the
// leaders saved by component name, and the test covers the possible entries: none, a null leader,
// a real leader, and one for the body itself.
TEST_F(FAppearanceRuntimeTest, ARagdollLinksThePartsToTheBodyAndTheSavedLeadersComeBack)
{
	AAppearanceTestCharacter* Character = SpawnCharacter([](UCharacterAppearanceComponent*) {});
	ASSERT_NE(Character, nullptr);
	UCharacterAppearanceComponent* Appearance = Character->Appearance;
	USkeletalMeshComponent* Loose = NewObject<USkeletalMeshComponent>(Character, TEXT("Loose"));
	// Attached to the head, this mesh is a grandchild of the body. It is registered by hand
	// because the actor has already finished spawning.
	Loose->SetupAttachment(Character->HeadMesh);
	Character->AddInstanceComponent(Loose);
	Loose->RegisterComponent();

	Appearance->RefreshMeshAttachmentOnRagdollStart();
	for (const USkeletalMeshComponent* Part : {Character->Bottom.Get(), Character->HeadMesh.Get(), Character->HairMesh.Get(), Character->HatMesh.Get(),
			 Character->BeardMesh.Get(), Character->FaceWearMesh.Get()})
	{
		EXPECT_EQ(Part->GetLeaderPoseComponent(), Character->Body) << *Part->GetName();
	}
	EXPECT_EQ(Loose->GetLeaderPoseComponent(), nullptr) << "only the body's children follow it";

	// Nothing saved: no link changes.
	Appearance->RefreshMeshAttachmentOnReturnFromRagdoll(FBeforeRagdollCollisionData());
	EXPECT_EQ(Character->HatMesh->GetLeaderPoseComponent(), Character->Body);

	FBeforeRagdollCollisionData Saved;
	// Keys are component names. A null value is a real entry, meaning that the part had no leader
	// before, so the link must be cleared and not left as it is.
	Saved.LeaderComponents.Add(Character->HatMesh->GetFName(), nullptr);
	Saved.LeaderComponents.Add(Character->BeardMesh->GetFName(), Character->HeadMesh.Get());
	// This entry must be ignored: the head may be following the body, and linking the body back to
	// the head would make the two follow each other.
	Saved.LeaderComponents.Add(Character->Body->GetFName(), Character->HeadMesh.Get());
	Appearance->RefreshMeshAttachmentOnReturnFromRagdoll(Saved);
	EXPECT_EQ(Character->HatMesh->GetLeaderPoseComponent(), nullptr);
	EXPECT_EQ(Character->BeardMesh->GetLeaderPoseComponent(), Character->HeadMesh);
	EXPECT_EQ(Character->HairMesh->GetLeaderPoseComponent(), Character->Body) << "no entry: the link stays";
	EXPECT_EQ(Character->Body->GetLeaderPoseComponent(), nullptr) << "the main mesh is never linked";
}

// Both delegates are broadcast directly, so the test covers the subscription without simulating a
// ragdoll. The health component is added during the setup step so that it is on the actor when the
// appearance component starts.
TEST_F(FAppearanceRuntimeTest, TheAiHealthsRagdollNotificationsReachTheLinks)
{
	UAiHealthComponent* Health = nullptr;
	AAppearanceTestCharacter* Character = SpawnWith<AAppearanceTestCharacter>([&](AAppearanceTestCharacter* C)
	{
		Health = NewObject<UAiHealthComponent>(C, TEXT("AiHealth"));
		C->AddInstanceComponent(Health);
	});
	ASSERT_TRUE(Character && Health);
	Health->OnStartRagdoll.Broadcast();
	EXPECT_EQ(Character->HatMesh->GetLeaderPoseComponent(), Character->Body);

	FBeforeRagdollCollisionData Saved;
	Saved.LeaderComponents.Add(Character->HatMesh->GetFName(), nullptr);
	// The saved data holds just the hat, so its link is cleared while the hair, without an entry,
	// keeps the link made at the ragdoll's start.
	Health->BroadcastBeforeRagdollData.Broadcast(Saved);
	EXPECT_EQ(Character->HatMesh->GetLeaderPoseComponent(), nullptr);
	EXPECT_EQ(Character->HairMesh->GetLeaderPoseComponent(), Character->Body);
}
