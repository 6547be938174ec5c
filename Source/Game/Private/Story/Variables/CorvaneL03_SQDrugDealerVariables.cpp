/*
 * Builds the variable objects of the story namespace L03_SQDrugDealer and enters them in a global
 * variable store. The constructor creates one subobject per property, and Init then hands these
 * same objects to RegisterVariable with a full name and a starting value, so a new variable needs
 * a line in both methods.
 */
#include "Story/Variables/CorvaneL03_SQDrugDealerVariables.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneL03_SQDrugDealerVariables::UCorvaneL03_SQDrugDealerVariables()
{
	// CreateDefaultSubobject may only run inside a constructor, which is why creation is kept
	// apart from Init, where the store is first available.
	DrugDealerOption = CreateDefaultSubobject<UArticyInt>(TEXT("DrugDealerOption"));
	DrugDealerOutcome = CreateDefaultSubobject<UArticyBool>(TEXT("DrugDealerOutcome"));
	DrugDealerSpecialItem = CreateDefaultSubobject<UArticyInt>(TEXT("DrugDealerSpecialItem"));
	FoundNoteAboutSoot = CreateDefaultSubobject<UArticyBool>(TEXT("FoundNoteAboutSoot"));
	ShiftyDealerIsDead = CreateDefaultSubobject<UArticyBool>(TEXT("ShiftyDealerIsDead"));
	ShiftyDealerHospital = CreateDefaultSubobject<UArticyBool>(TEXT("ShiftyDealerHospital"));
}

void UCorvaneL03_SQDrugDealerVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(DrugDealerOption.Get(), FName(TEXT("L03_SQDrugDealer.DrugDealerOption")), Store, 0);
	RegisterVariable(DrugDealerOutcome.Get(), FName(TEXT("L03_SQDrugDealer.DrugDealerOutcome")), Store, false);
	RegisterVariable(DrugDealerSpecialItem.Get(), FName(TEXT("L03_SQDrugDealer.DrugDealerSpecialItem")), Store, 0);
	RegisterVariable(FoundNoteAboutSoot.Get(), FName(TEXT("L03_SQDrugDealer.FoundNoteAboutSoot")), Store, false);
	RegisterVariable(ShiftyDealerIsDead.Get(), FName(TEXT("L03_SQDrugDealer.ShiftyDealerIsDead")), Store, false);
	RegisterVariable(ShiftyDealerHospital.Get(), FName(TEXT("L03_SQDrugDealer.ShiftyDealerHospital")), Store, false);
}
