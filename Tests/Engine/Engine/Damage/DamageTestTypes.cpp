/*
 * Gives blasts something to hit and keeps what happened for the tests to read. Each TakeDamage
 * call on a target becomes one record, built from the base class's result and the event's details,
 * and a call that took nothing is recorded as well. A separate counter follows the OnTakeAnyDamage
 * broadcast, so a test can tell a call that arrived from damage that was announced. Walls keep no
 * records and serve as obstacles.
 */
#include "DamageTestTypes.h"

ADamageTestTarget::ADamageTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = CreateDefaultSubobject<USphereComponent>(TEXT("Body"));
	Body->InitSphereRadius(25.0f);
	Body->SetCollisionProfileName(FName(TEXT("BlockAllDynamic")));
	RootComponent = Body;
}

void ADamageTestTarget::BeginPlay()
{
	Super::BeginPlay();
	// Bound at BeginPlay, so broadcasts before play starts are not counted. AddDynamic needs a
	// UFUNCTION, which is why CountAnyDamage is marked as one.
	OnTakeAnyDamage.AddDynamic(this, &ADamageTestTarget::CountAnyDamage);
}

void ADamageTestTarget::CountAnyDamage(AActor* /*DamagedActor*/, float /*Damage*/, const UDamageType* /*DamageType*/, AController* /*InstigatedBy*/, AActor* /*DamageCauser*/)
{
	++AnyDamageEvents;
}

float ADamageTestTarget::TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser)
{
	FDamageTestRecord Record;
	Record.Taken = Super::TakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
	Record.EventType = DamageEvent.GetTypeID();
	// The type id is checked before the cast because other damage events have no ComponentHits;
	// for those the list stays empty.
	if (DamageEvent.IsOfType(FRadialDamageEvent::ClassID))
	{
		Record.ComponentHits = static_cast<const FRadialDamageEvent&>(DamageEvent).ComponentHits;
	}
	Record.Instigator = EventInstigator;
	Record.Causer = DamageCauser;
	Records.Add(Record);
	return Record.Taken;
}

bool ADamageTestTarget::ShouldTakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) const
{
	// Without the null test, damage with no causer would equal an unset RefusedCauser and be
	// refused.
	return (RefusedCauser == nullptr || DamageCauser != RefusedCauser) && Super::ShouldTakeDamage(DamageAmount, DamageEvent, EventInstigator, DamageCauser);
}

float ADamageTestTarget::TotalTaken() const
{
	float Total = 0.0f;
	for (const FDamageTestRecord& Record : Records)
	{
		Total += Record.Taken;
	}
	return Total;
}

ADamageTestTwoPartTarget::ADamageTestTwoPartTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Front = CreateDefaultSubobject<USphereComponent>(TEXT("Front"));
	Front->InitSphereRadius(25.0f);
	Front->SetCollisionProfileName(FName(TEXT("BlockAllDynamic")));
	Front->SetupAttachment(Body);
	Front->SetRelativeLocation(FVector(60.0, 0.0, 0.0));
}

ADamageTestWall::ADamageTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(10.0, 100.0, 100.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}
