#include "ItemsTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

AItemsTestVictim::AItemsTestVictim(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Extents are half sizes, so 20 gives 40 units a side.
	Box->InitBoxExtent(FVector(20.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

void AItemsTestVictim::BeginPlay()
{
	Super::BeginPlay();
	OnTakeAnyDamage.AddDynamic(this, &AItemsTestVictim::OnAnyDamage);
}

void AItemsTestVictim::OnAnyDamage(AActor* /*DamagedActor*/, float InDamage, const UDamageType* /*DamageType*/, AController* /*InstigatedBy*/, AActor* DamageCauser)
{
	// Both arrays grow together, so the same index in each describes one hit.
	Damage.Add(InDamage);
	Causers.Add(DamageCauser);
}

AItemsTestPlainItem::AItemsTestPlainItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AItemsTestAmmo::AItemsTestAmmo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AmmoType = EAmmoType::Rifle;
	MaxItemsInSlot = 100;
}

AItemsTestDoubleExplosive::AItemsTestDoubleExplosive(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
