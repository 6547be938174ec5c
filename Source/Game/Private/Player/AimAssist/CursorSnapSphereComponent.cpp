#include "Player/AimAssist/CursorSnapSphereComponent.h"

#include "Engine/World.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/Character.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "Kismet/GameplayStatics.h"

namespace
{
// The weapon-trace channel the player's look-at trace runs on.
constexpr ECollisionChannel SnapTraceChannel = ECC_GameTraceChannel3;
// An owner not drawn for longer is taken as hidden and gives no assist.
constexpr float SnapRenderTolerance = 0.5f;
} // namespace

UCursorSnapSphereComponent::UCursorSnapSphereComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Seen only by the weapon-trace channel, as an overlap: the look-at trace passes through the
	// sphere and reports it before whatever blocks behind it; nothing else collides with it.
	SetSphereRadius(70.0f, false);
	SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	SetCollisionResponseToAllChannels(ECR_Ignore);
	SetCollisionResponseToChannel(SnapTraceChannel, ECR_Overlap);
	SetGenerateOverlapEvents(false);
	bWantsInitializeComponent = true;
	bAutoActivate = false;
	PrimaryComponentTick.bCanEverTick = true;
	// Ticks only once activated: keyboard players have no use for it.
	PrimaryComponentTick.bStartWithTickEnabled = false;
}

void UCursorSnapSphereComponent::InitializeComponent()
{
	Super::InitializeComponent();
	SetActive(UMenuUserWidget::IsUsingController());
	UGlobalFunctionLibrary::GetOnUsingControllerChange().AddUniqueDynamic(this, &UCursorSnapSphereComponent::OnUsingControllerChange);
	if (UHealthComponent* Health = GetOwner() ? GetOwner()->FindComponentByClass<UHealthComponent>() : nullptr)
	{
		Health->OnDeath.AddUniqueDynamic(this, &UCursorSnapSphereComponent::OwnerDeath);
	}
}

void UCursorSnapSphereComponent::UninitializeComponent()
{
	// The event outlives every world.
	UGlobalFunctionLibrary::GetOnUsingControllerChange().RemoveDynamic(this, &UCursorSnapSphereComponent::OnUsingControllerChange);
	Super::UninitializeComponent();
}

void UCursorSnapSphereComponent::OnUsingControllerChange(bool bController)
{
	SetActive(bController);
}

void UCursorSnapSphereComponent::OwnerDeath(APawn* /*Pawn*/)
{
	SetCollisionResponseToChannel(SnapTraceChannel, ECR_Ignore);
	bSnapAlive = false;
}

void UCursorSnapSphereComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	const AActor* Owner = GetOwner();
	if (const ACharacter* Player = UGameplayStatics::GetPlayerCharacter(this, 0); Player && Owner)
	{
		const float Distance = FVector::Dist(Player->GetActorLocation(), Owner->GetActorLocation());
		const float Scale = FMath::Clamp(Distance, MinDistScale, MaxDistScale) / MinDistScale;
		SetWorldScale3D(FVector(Scale));
	}
	if (bSnapAlive && Owner)
	{
		const UWorld* World = GetWorld();
		const bool bHidden = World && World->GetTimeSeconds() - Owner->GetLastRenderTime() > SnapRenderTolerance;
		SetCollisionResponseToChannel(SnapTraceChannel, bHidden ? ECR_Ignore : ECR_Overlap);
	}
}
