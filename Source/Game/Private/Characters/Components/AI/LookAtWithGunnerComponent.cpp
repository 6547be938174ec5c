/*
 * Feeds a gunner's animation from the aim that the base look-at computes. BeginPlay lays out the
 * base directions, while SetGunner and the activation events supply the gunner and its animation
 * instance, without which the tick writes nothing. Each tick lets the base class move the aim
 * first, then passes it on and checks it against the current window. TurretTurningState works as a
 * handshake: this code sets Left or Right, then waits until it reads Idle again, which it never
 * sets itself.
 */
#include "Characters/Components/AI/LookAtWithGunnerComponent.h"

#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Enemies/FriendlyAiAnimInstance.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogLookAtWithGunner, Log, All);

ULookAtWithGunnerComponent::ULookAtWithGunnerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ULookAtWithGunnerComponent::BeginPlay()
{
	Super::BeginPlay();
	BaseYawAngles.Reset();
	if (BaseYawStep <= 0.f)
	{
		// No step would give an endless list of directions.
		UE_LOG(LogLookAtWithGunner, Warning, TEXT("%s: BaseYawStep %f is not above 0; the gunner does not turn"), *GetPathName(), BaseYawStep);
		return;
	}
	// Truncated, so a step of 40 gives nine directions, 0 to 320, while 50 gives seven, 0 to 300,
	// with a wider gap of 60 back to 0.
	const int32 Count = int32(360.f / BaseYawStep);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		BaseYawAngles.Add(float(Index) * BaseYawStep);
	}
}

void ULookAtWithGunnerComponent::BindGunnerMesh(AActor* Actor)
{
	USkeletalMeshComponent* Mesh = Actor ? Actor->FindComponentByClass<USkeletalMeshComponent>() : nullptr;
	if (!Mesh)
	{
		return;
	}
	GunnerAnimInstance = Cast<UFriendlyAiAnimInstance>(Mesh->GetAnimInstance());
	// The gunner's animation reads this tick's values.
	Mesh->AddTickPrerequisiteComponent(this);
}

void ULookAtWithGunnerComponent::SetGunner(AActor* InGunner)
{
	Gunner = InGunner;
	if (!InGunner)
	{
		return;
	}
	BindGunnerMesh(InGunner);
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(InGunner))
	{
		// The unique form keeps a repeated call with the same gunner from binding the handler
		// twice.
		Activation->OnActivatedOwner.AddUniqueDynamic(this, &ULookAtWithGunnerComponent::OnActivatedOwner);
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &ULookAtWithGunnerComponent::OnDeactivatedOwner);
	}
}

void ULookAtWithGunnerComponent::OnActivatedOwner(AActor* Actor)
{
	BindGunnerMesh(Actor);
	if (Cast<APawn>(Actor))
	{
		Gunner = Actor;
	}
	else
	{
		Gunner.Reset();
	}
}

void ULookAtWithGunnerComponent::OnDeactivatedOwner(AActor* /*Actor*/)
{
	// The activation bindings stay, so a later activation can fill both pointers again.
	GunnerAnimInstance.Reset();
	Gunner.Reset();
}

void ULookAtWithGunnerComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	UFriendlyAiAnimInstance* Anim = GunnerAnimInstance.Get();
	if (!Anim || !Gunner.IsValid())
	{
		return;
	}
	bAimInterpolationPaused = Anim->TurretTurningState != ETurretTurningState::Idle;
	if (bAimInterpolationPaused || BaseYawAngles.Num() == 0)
	{
		return;
	}
	Anim->Pitch = float(CurrentAimOffset.Pitch);
	const float Yaw = float(FRotator::ClampAxis(CurrentAimOffset.Yaw));
	Anim->Yaw = Yaw - CurrentBaseYaw;

	// The window round the base direction, taken modulo 360.
	const float High = CurrentBaseYaw + BaseYawHalfWindow;
	const float Low = CurrentBaseYaw - BaseYawHalfWindow;
	bool bInside = false;
	if (High > 360.f)
	{
		bInside = Yaw <= High - 360.f || (Low <= Yaw && Yaw <= 360.f);
	}
	else if (Low < 0.f)
	{
		// With base 0 and half width 20, Low is -20, so yaws from 340 up or from 0 to 20 count as
		// inside.
		bInside = Yaw >= 360.f - FMath::Abs(Low) || (0.f <= Yaw && Yaw <= High);
	}
	else
	{
		bInside = Low <= Yaw && Yaw <= High;
	}
	if (bInside)
	{
		return;
	}
	const int32 Last = BaseYawAngles.Num() - 1;
	const int32 Previous = CurrentBaseYawIndex > 0 ? CurrentBaseYawIndex - 1 : Last;
	const int32 Next = CurrentBaseYawIndex < Last ? CurrentBaseYawIndex + 1 : 0;
	// Shortest way round: from base 0 with yaw 330, 320 is 10 away and 40 is 70 away, so the turn
	// goes left. A tie also goes left.
	const auto Difference = [Yaw](float Angle) { return FMath::Abs(float(FRotator::NormalizeAxis(FRotator::ClampAxis(Angle - Yaw)))); };
	if (Difference(BaseYawAngles[Previous]) <= Difference(BaseYawAngles[Next]))
	{
		CurrentBaseYawIndex = Previous;
		Anim->TurretTurningState = ETurretTurningState::Left;
	}
	else
	{
		CurrentBaseYawIndex = Next;
		Anim->TurretTurningState = ETurretTurningState::Right;
	}
	// Moves one step per turn; a farther aim needs more turns, each after Idle. Anim->Yaw stays
	// relative to the old base until then.
	CurrentBaseYaw = BaseYawAngles[CurrentBaseYawIndex];
}
