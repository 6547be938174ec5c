// Dialogue cameras and the dialogue look-at in a running world: the camera's dead zone and its
// stop, a repeated target, the NPC following the player inside its radius and yaw window, and the
// look it gets back after a conversation with and without a waypoint that waits for an event.

#include "AI/AIWaypoint.h"
#include "AI/WaypointSystem.h"
#include "Dialogue/DialogueCameraComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "DialoguePlayerTestFixture.h"
#include "DialogueTestTypes.h"
#include "Enemies/FriendlyAIController.h"

#include <gtest/gtest.h>

namespace DialogueLookAtTestsPrivate
{
class DialogueLookAtTest : public DialoguePlayerTest
{
protected:
	// A tracking camera at the origin looking along +X at a speaker 500 units away.
	UDialogueCameraComponent* TrackingCamera(AActor*& OutTarget)
	{
		ADialogueTestScene* Scene = World->Spawn<ADialogueTestScene>();
		UDialogueCameraComponent* Camera = Scene->FindComponentByClass<UDialogueCameraComponent>();
		Camera->CameraTargetSettings.bEnableLookAtTracking = true;
		Camera->CameraTargetSettings.LookAtTrackingInterpSpeed = 8.f;
		Camera->Activate();
		OutTarget = World->Spawn<ADialogueTestCharacter>(ADialogueTestCharacter::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
		Camera->SetWorldLocation(OutTarget->GetActorLocation() - FVector(500.0, 0.0, 0.0));
		return Camera;
	}

	static float AngleToTarget(const UDialogueCameraComponent* Camera)
	{
		return static_cast<float>(FMath::Acos(FMath::Clamp(FVector::DotProduct(Camera->GetTrackingDirection(), Camera->GetForwardVector()), -1.0, 1.0)));
	}
};
} // namespace DialogueLookAtTestsPrivate

using namespace DialogueLookAtTestsPrivate;

TEST_F(DialogueLookAtTest, ACameraRestsInsideItsDeadZoneAndTurnsUntilNearlyOnTarget)
{
	AActor* Target = nullptr;
	UDialogueCameraComponent* Camera = TrackingCamera(Target);
	Camera->SetTrackingTarget(Target);
	World->Step();
	EXPECT_LT(AngleToTarget(Camera), 0.001f) << "starts turned to the speaker";
	const FRotator Start = Camera->GetComponentRotation();

	// About 3 degrees off: inside the 5 degree dead zone.
	Target->SetActorLocation(Target->GetActorLocation() + FVector(0.0, 26.0, 0.0));
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Camera->GetComponentRotation().Equals(Start, 1e-4)) << "the shot stays still";
	EXPECT_FALSE(Camera->IsInterpolating());

	// About 11 degrees off: it turns and rests again once within 0.01 rad.
	Target->SetActorLocation(Target->GetActorLocation() + FVector(0.0, 74.0, 0.0));
	World->AdvanceSeconds(3.0);
	EXPECT_LE(AngleToTarget(Camera), 0.01f);
	EXPECT_FALSE(Camera->IsInterpolating());
	EXPECT_FALSE(Camera->GetComponentRotation().Equals(Start, 1.0));

	// The same target again: no snap.
	Target->SetActorLocation(Target->GetActorLocation() + FVector(0.0, 30.0, 0.0));
	const FRotator Before = Camera->GetComponentRotation();
	Camera->SetTrackingTarget(Target);
	EXPECT_TRUE(Camera->GetComponentRotation().Equals(Before, 1e-6));
}

TEST_F(DialogueLookAtTest, TheNpcFollowsThePlayerOnlyInsideItsRadiusAndYawWindow)
{
	ADialogueTestNPC* Npc = World->Spawn<ADialogueTestNPC>();
	UDialogueLookAtComponent* LookAt = Npc->LookAt;
	ASSERT_NE(LookAt, nullptr);
	const auto PlaceAt = [&](float YawDegrees, float Distance) {
		const FVector Direction = Npc->GetActorForwardVector().RotateAngleAxis(YawDegrees, FVector::UpVector);
		PlayerPawn->SetActorLocation(Npc->GetActorLocation() + Direction * Distance);
	};

	struct FStep
	{
		const TCHAR* Name;
		float Yaw;
		float Distance;
		bool bFollowing;
	};
	const FStep Steps[] = {
		{TEXT("behind, inside the radius: not picked up"), 180.f, 300.f, false},
		{TEXT("in front: followed"), 0.f, 300.f, true},
		{TEXT("a small excursion past the window's edge keeps it"), 100.f, 300.f, true},
		{TEXT("past the allowed deviance: dropped"), 150.f, 300.f, false},
		{TEXT("in front again"), 10.f, 300.f, true},
		{TEXT("out of the radius: dropped"), 10.f, 600.f, false},
	};
	for (const FStep& Step : Steps)
	{
		PlaceAt(Step.Yaw, Step.Distance);
		LookAt->UpdatePlayerFollowing(false);
		EXPECT_EQ(LookAt->IsFollowingPlayer(), Step.bFollowing) << Step.Name;
		EXPECT_EQ(LookAt->GetLookAtTarget() == PlayerPawn, Step.bFollowing) << Step.Name;
	}

	LookAt->PlayerFollowingRotation = EDialogueInteractionRotation::VE_None;
	PlaceAt(0.f, 300.f);
	LookAt->UpdatePlayerFollowing(false);
	EXPECT_FALSE(LookAt->IsFollowingPlayer()) << "no following rotation: only when forced";
	LookAt->UpdatePlayerFollowing(true);
	EXPECT_TRUE(LookAt->IsFollowingPlayer());
}

TEST_F(DialogueLookAtTest, AfterTheDialogueTheNpcLooksBackAtItsWaypointOnlyWhileItWaitsForAnEvent)
{
	struct FCase
	{
		EWaypointLeaveCondition Condition;
		EWaypointSystemState State;
		bool bLooksAtStored;
	};
	const FCase Cases[] = {
		{EWaypointLeaveCondition::Event, EWaypointSystemState::WAITING, true},
		{EWaypointLeaveCondition::TimeOut, EWaypointSystemState::WAITING, false},
		{EWaypointLeaveCondition::Event, EWaypointSystemState::ABORTING, false},
	};
	const FVector Stored(400.0, 300.0, 100.0);
	for (const FCase& Case : Cases)
	{
		ADialogueTestNPC* Npc = World->Spawn<ADialogueTestNPC>();
		AFriendlyAIController* Controller = World->Spawn<AFriendlyAIController>();
		Controller->Possess(Npc);
		AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>();
		Waypoint->WaypointParameters.LeaveCondition = Case.Condition;
		UWaypointSystem* Waypoints = Controller->GetWaypointSystem();
		Waypoints->CurrentWaypoint = Waypoint;
		Waypoints->State = Case.State;

		UDialogueLookAtComponent* LookAt = Npc->LookAt;
		LookAt->LookAt(PlayerPawn);
		LookAt->SetStoredLookAt(Stored, false);
		LookAt->RestoreLookAfterDialogue();
		// A look at the stored point aims there once; a reset aims straight ahead and drops the player.
		EXPECT_EQ(!LookAt->DestAimOffset.IsNearlyZero(0.1), Case.bLooksAtStored) << static_cast<int32>(Case.Condition);
		if (!Case.bLooksAtStored)
		{
			EXPECT_EQ(LookAt->GetLookAtTarget(), nullptr);
		}
		EXPECT_TRUE(LookAt->GetStoredLookAtLocation().IsZero());
		EXPECT_FALSE(LookAt->IsFollowingPlayer());
	}
}

TEST_F(DialogueLookAtTest, EndingALookAtWithoutActorOrLocationResetsIt)
{
	ADialogueTestNPC* Npc = World->Spawn<ADialogueTestNPC>();
	Npc->LookAt->LookAt(PlayerPawn);
	ASSERT_TRUE(Npc->LookAt->IsLookingAtSomething());
	Npc->LookAt->EndLookAtInDialogue(nullptr, FVector::ZeroVector);
	EXPECT_EQ(Npc->LookAt->GetLookAtTarget(), nullptr);
	EXPECT_FALSE(Npc->LookAt->IsLookingAtSomething());
}
