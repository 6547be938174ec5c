/*
 * Gives each skill an integer story variable that lives as a subobject of the set. Construction
 * creates the objects; Init then binds them to the store under a "Skill." name with a starting
 * value of 0. Init depends on the constructor having filled every pointer, so a new skill needs
 * its property, a line in the constructor and a line in Init.
 */
#include "Story/Variables/CorvaneSkillVariables.h"

#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyInt.h"

UCorvaneSkillVariables::UCorvaneSkillVariables()
{
	// Default subobjects can only be created while the constructor runs, and their names must be
	// unique within the set.
	Psychology = CreateDefaultSubobject<UArticyInt>(TEXT("Psychology"));
	Deduction = CreateDefaultSubobject<UArticyInt>(TEXT("Deduction"));
	Engineering = CreateDefaultSubobject<UArticyInt>(TEXT("Engineering"));
	Focus = CreateDefaultSubobject<UArticyInt>(TEXT("Focus"));
	Firearms = CreateDefaultSubobject<UArticyInt>(TEXT("Firearms"));
	Recovery = CreateDefaultSubobject<UArticyInt>(TEXT("Recovery"));
	Armor = CreateDefaultSubobject<UArticyInt>(TEXT("Armor"));
	VisorScanners = CreateDefaultSubobject<UArticyInt>(TEXT("VisorScanners"));
}

void UCorvaneSkillVariables::Init(UArticyGlobalVariables* Store)
{
	RegisterVariable(Psychology.Get(), FName(TEXT("Skill.Psychology")), Store, 0);
	RegisterVariable(Deduction.Get(), FName(TEXT("Skill.Deduction")), Store, 0);
	RegisterVariable(Engineering.Get(), FName(TEXT("Skill.Engineering")), Store, 0);
	RegisterVariable(Focus.Get(), FName(TEXT("Skill.Focus")), Store, 0);
	RegisterVariable(Firearms.Get(), FName(TEXT("Skill.Firearms")), Store, 0);
	RegisterVariable(Recovery.Get(), FName(TEXT("Skill.Recovery")), Store, 0);
	RegisterVariable(Armor.Get(), FName(TEXT("Skill.Armor")), Store, 0);
	RegisterVariable(VisorScanners.Get(), FName(TEXT("Skill.VisorScanners")), Store, 0);
}
