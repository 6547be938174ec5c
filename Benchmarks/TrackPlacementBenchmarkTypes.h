/*
 * Builds a character with eight scene pivots fixed to its mesh and hands them to the placement
 * component once the actor's components are initialised. The constructor makes the component and
 * the pivots and PostInitializeComponents passes them on, so a spawned body is ready for the
 * benchmark to tick and to read pivot positions from.
 */
#pragma once

// A tracked body for the track placement benchmark: a character whose mesh carries the four body
// pivots and four track pivots of the machine, with the track placement component that the
// benchmark ticks by hand.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/Machines/TankTrackPlacementComponent.h"
#include "GameFramework/Character.h"

#include "TrackPlacementBenchmarkTypes.generated.h"

UCLASS()
class ABenchTrackedBody : public ACharacter
{
	GENERATED_BODY()

public:
	ABenchTrackedBody(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		TrackPlacement = CreateDefaultSubobject<UTankTrackPlacementComponent>(TEXT("TrackPlacement"));
		// Each pivot hangs on the mesh, so its place is relative to the mesh and follows the body
		// wherever it is spawned.
		const auto MakePivot = [this](const TCHAR* Name, const FVector& Where)
		{
			USceneComponent* Pivot = CreateDefaultSubobject<USceneComponent>(Name);
			Pivot->SetupAttachment(GetMesh());
			Pivot->SetRelativeLocation(Where);
			return Pivot;
		};
		Front = MakePivot(TEXT("Front"), FVector(200.0, 0.0, 60.0));
		Back = MakePivot(TEXT("Back"), FVector(-200.0, 0.0, 60.0));
		Right = MakePivot(TEXT("Right"), FVector(0.0, 150.0, 60.0));
		Left = MakePivot(TEXT("Left"), FVector(0.0, -150.0, 60.0));
		// The track pivots mark the corners, 20 further in along X than Front and Back (180
		// against 200) and 30 lower than the body pivots.
		FrontLeft = MakePivot(TEXT("FrontLeft"), FVector(180.0, -150.0, 30.0));
		FrontRight = MakePivot(TEXT("FrontRight"), FVector(180.0, 150.0, 30.0));
		BackLeft = MakePivot(TEXT("BackLeft"), FVector(-180.0, -150.0, 30.0));
		BackRight = MakePivot(TEXT("BackRight"), FVector(-180.0, 150.0, 30.0));
	}

	void PostInitializeComponents() override
	{
		Super::PostInitializeComponents();
		TrackPlacement->SetBodyPivots(Front, Back, Right, Left);
		// The benchmark fills its own Tracks array in this same order; keep the two alike so that
		// both number the tracks the same way.
		for (USceneComponent* Track : {FrontLeft, FrontRight, BackLeft, BackRight})
		{
			TrackPlacement->AddTrackPivot(Track);
		}
	}

	UPROPERTY()
	TObjectPtr<UTankTrackPlacementComponent> TrackPlacement;
	UPROPERTY()
	TObjectPtr<USceneComponent> Front;
	UPROPERTY()
	TObjectPtr<USceneComponent> Back;
	UPROPERTY()
	TObjectPtr<USceneComponent> Right;
	UPROPERTY()
	TObjectPtr<USceneComponent> Left;
	UPROPERTY()
	TObjectPtr<USceneComponent> FrontLeft;
	UPROPERTY()
	TObjectPtr<USceneComponent> FrontRight;
	UPROPERTY()
	TObjectPtr<USceneComponent> BackLeft;
	UPROPERTY()
	TObjectPtr<USceneComponent> BackRight;
};
