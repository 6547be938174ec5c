/*
 * Builds the actors and records the events that the snap helper tests run on. The character picks
 * its movement component and controller class while it is constructed, and gets its mesh and anim
 * instance once its components are initialised, so a spawned one can play montages without further
 * setup. The listener binds to a helper's four finish events; each handler goes through the same
 * note, which stamps the world time that the tests later look up by name.
 */
#include "SnapHelperTestTypes.h"
#include "TestAnimationAssets.h"

#include "AI/AISndMoveToComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "Player/SnapHelper.h"
#include "TestMontages.h"
#include "UObject/Package.h"

namespace SnapHelperTest
{
UAnimMontage* Montage(const TCHAR* Name, float Seconds)
{
	return CachedTestMontage(Name, Seconds);
}

namespace
{
USkeletalMesh* BodyAsset()
{
	return MakeTestOneBoneMesh();
}
}
}

ASnapHelperTestController::ASnapHelperTestController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The controller's own secondary move-to is the one the snap helper blocks.
	SecondaryMoveTo = AISecondaryMoveToComponent;
}

ASnapHelperTestCharacter::ASnapHelperTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UAIMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	AI = AIComponent;
	AIControllerClass = ASnapHelperTestController::StaticClass();
	// Covers characters spawned at run time too: the fixture reads the controller straight after
	// the spawn and needs it to be there.
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
}

void ASnapHelperTestCharacter::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	GetMesh()->SetSkeletalMeshAsset(SnapHelperTest::BodyAsset());
	GetMesh()->SetAnimInstanceClass(UAnimInstance::StaticClass());
}

void USnapHelperTestListener::Listen(ASnapHelper* InHelper)
{
	Helper = InHelper;
	// AddDynamic binds by function name, so the handlers must stay UFUNCTIONs; binding the same
	// listener to a helper twice trips an ensure.
	InHelper->OnSnapInFinished.AddDynamic(this, &USnapHelperTestListener::OnSnapInFinished);
	InHelper->OnSnapOutFinished.AddDynamic(this, &USnapHelperTestListener::OnSnapOutFinished);
	InHelper->OnStartMontageFinished.AddDynamic(this, &USnapHelperTestListener::OnStartMontageFinished);
	InHelper->OnEndMontageFinished.AddDynamic(this, &USnapHelperTestListener::OnEndMontageFinished);
}

void USnapHelperTestListener::Note(const TCHAR* Name)
{
	const UWorld* World = Helper.IsValid() ? Helper->GetWorld() : nullptr;
	// Without a helper or world the time is -1, the value TimeOf also gives for a name that was
	// never noted.
	Entries.Emplace(FString(Name), World ? World->GetTimeSeconds() : -1.0);
}

void USnapHelperTestListener::OnSnapInFinished() { Note(TEXT("snapped in")); }
void USnapHelperTestListener::OnSnapOutFinished() { Note(TEXT("snapped out")); }
void USnapHelperTestListener::OnStartMontageFinished() { Note(TEXT("start montage finished")); }
void USnapHelperTestListener::OnEndMontageFinished() { Note(TEXT("end montage finished")); }

double USnapHelperTestListener::TimeOf(const FString& Name) const
{
	for (const TPair<FString, double>& Entry : Entries)
	{
		if (Entry.Key == Name)
		{
			return Entry.Value;
		}
	}
	return -1.0;
}
