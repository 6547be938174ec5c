/*
 * Gives blasts something to hit and records what arrives. The target logs a damage call on entry
 * and then passes it to the engine, whose any-damage event fills a second log, so a test can tell
 * what was dealt from what got through. The pawn and the listener cover damage taken by a health
 * component.
 */
#include "RadialDamageTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"

ARadialDamageTestTarget::ARadialDamageTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	const auto MakeBox = [this](const TCHAR* Name, const FVector& Offset)
	{
		UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(Name);
		// Extents are half sizes: along Y, Left covers -120 to -80, Core -20 to 20 and Right 80 to
		// 120, so a wall can hide one box alone.
		Box->InitBoxExtent(FVector(20.0));
		Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
		Box->SetRelativeLocation(Offset);
		return Box;
	};
	Core = MakeBox(TEXT("Core"), FVector::ZeroVector);
	RootComponent = Core;
	Left = MakeBox(TEXT("Left"), FVector(0, -100, 0));
	Left->SetupAttachment(Core);
	Right = MakeBox(TEXT("Right"), FVector(0, 100, 0));
	Right->SetupAttachment(Core);
}

void ARadialDamageTestTarget::BeginPlay()
{
	Super::BeginPlay();
	OnTakeAnyDamage.AddDynamic(this, &ARadialDamageTestTarget::OnAnyDamage);
}

float ARadialDamageTestTarget::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	// The reference holds only until Calls grows, so the record is finished before Super runs
	// event handlers that could deal damage again.
	FRadialDamageTestCall& Call = Calls.AddDefaulted_GetRef();
	Call.Amount = DamageAmount;
	Call.DamageTypeClass = DamageEvent.DamageTypeClass;
	Call.Instigator = EventInstigator;
	Call.Causer = DamageCauser;
	// The cast is valid only after this check; other events leave bRadial false and ComponentHits
	// empty.
	if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		const FRadialDamageEvent& Radial = static_cast<const FRadialDamageEvent&>(DamageEvent);
		Call.bRadial = true;
		Call.Params = Radial.Params;
		Call.ComponentHits = Radial.ComponentHits;
	}
	// The engine raises the any-damage event only for a nonzero result, so Calls can be longer
	// than AnyDamage.
	return Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

void ARadialDamageTestTarget::OnAnyDamage(AActor* /*DamagedActor*/, float Damage, const UDamageType* /*DamageType*/, AController* /*InstigatedBy*/, AActor* /*DamageCauser*/)
{
	AnyDamage.Add(Damage);
}

ARadialDamageTestPawn::ARadialDamageTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(30.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
}

URadialTestExplosionBlockDamageType::URadialTestExplosionBlockDamageType()
{
	// Set in the constructor so that the class default object carries it too.
	RadialDamageChannel = ECC_GameTraceChannel7;
}

void URadialDamageEventListener::OnRadialDamage(const FRadialDamageEvent& RadialDamageEvent, float DamageAmount, AController* /*EventInstigator*/, AActor* /*DamageCauser*/)
{
	// Both arrays grow together, so equal indexes describe the same event.
	Amounts.Add(DamageAmount);
	EventBaseDamage.Add(RadialDamageEvent.Params.BaseDamage);
}
