/*
 * Constructor defaults set the blocking, the costs and the excluded area that path queries meet.
 */
#include "NavigationTestTypes.h"

ANavTestBlock::ANavTestBlock()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
	Box->SetCollisionResponseToAllChannels(ECR_Block);
}

ANavTestModifierActor::ANavTestModifierActor()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	SetRootComponent(Box);
	Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Box->SetCollisionResponseToAllChannels(ECR_Overlap);
	Modifier = CreateDefaultSubobject<UNavModifierComponent>(TEXT("Modifier"));
}

UNavTestArea_Mud::UNavTestArea_Mud(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Cost multiplies distance, so 100 units here weigh like 1000 at cost 1.
	DefaultCost = 10.f;
}

UNavTestArea_Toll::UNavTestArea_Toll(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Charged once per entry whatever the distance inside, so at cost 1 a detour pays while it
	// adds under 5000 units.
	FixedAreaEnteringCost = 5000.f;
}

UNavTestFilter_NoMud::UNavTestFilter_NoMud(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AddExcludedArea(UNavTestArea_Mud::StaticClass());
}
