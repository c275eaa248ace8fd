#include "shell/Catalogue.h"

#include <algorithm>

#include "engine/State.h"
#include "engine/TopicIds.h"
#include "runtime/Strings.h"

namespace oz {

namespace {

// Parent key, own key (folders only), caption; a parent always comes before its children.
const std::vector<CatalogueNode> kNodes = {
    {"", "Tree1", "Basic Operations"},
    {"Tree1", "", "Arithmetic"},
    {"Tree1", "", "Expanded Notation"},
    {"Tree1", "", "Comparing Values"},
    {"Tree1", "", "Absolute Values"},
    {"Tree1", "", "Rounding"},
    {"Tree1", "", "Complex Arithmetic Expressions"},
    {"Tree1", "", "Arithmetic Principles"},
    {"", "Tree2", "Multiples/Factoring"},
    {"Tree2", "", "Multiples"},
    {"Tree2", "", "Least Common Multiples"},
    {"Tree2", "", "Greatest Common Factors"},
    {"Tree2", "", "Factoring"},
    {"Tree2", "", "Prime/Composite"},
    {"Tree2", "", "Prime Factorization"},
    {"", "Tree2.1", "Roots/Exponents"},
    {"Tree2.1", "", "Exponential Notation"},
    {"Tree2.1", "", "Calculating Roots"},
    {"Tree2.1", "", "Calculating With Exponents"},
    {"", "Tree3", "Fractions/Ratios"},
    {"Tree3", "", "Simplifying Fractions"},
    {"Tree3", "", "Reciprocals"},
    {"Tree3", "", "Ratios"},
    {"Tree3", "", "Proportions"},
    {"Tree3", "", "Fraction Arithmetic"},
    {"Tree3", "Tree3Child", "Fraction/Mixed Conversions"},
    {"Tree3Child", "", "Fraction To Mixed Notation"},
    {"Tree3Child", "", "Mixed To Fraction Notation"},
    {"Tree3Child", "", "Fraction To Decimal Notation"},
    {"Tree3Child", "", "Fraction To Percent Notation"},
    {"", "Tree3.1", "Decimal/Percent Notations"},
    {"Tree3.1", "", "Decimal To Fraction Notation"},
    {"Tree3.1", "", "Decimal To Percent Notation"},
    {"Tree3.1", "", "Percent To Decimal Notation"},
    {"Tree3.1", "", "Percent To Fraction Notation"},
    {"Tree3.1", "", "Amount = N% of Base"},
    {"", "Tree3.2", "Scientific Notation"},
    {"Tree3.2", "", "Converting Scientific To Regular Notation"},
    {"Tree3.2", "", "Converting Regular To Scientific Notation"},
    {"Tree3.2", "", "Multiplying Scientific Notation"},
    {"Tree3.2", "", "Dividing Scientific Notation"},
    {"", "Tree4", "Means(Averages)/Medians/Modes/Ranges"},
    {"Tree4", "", "Means (Averages)"},
    {"Tree4", "", "Medians"},
    {"Tree4", "", "Modes"},
    {"Tree4", "", "Ranges"},
    {"", "Tree5", "Angles/Similar Triangles/Pythagorean Theorem"},
    {"Tree5", "", "Straight/Obtuse/Right/Acute Angles"},
    {"Tree5", "", "Similar Triangles"},
    {"Tree5", "", "Pythagorean Theorem"},
    {"", "Tree5.1", "Perimeters/Circumferences"},
    {"Tree5.1", "Tree5Child1", "Perimeters"},
    {"Tree5Child1", "", "Perimeter of a Square/Rectangle"},
    {"Tree5Child1", "", "Perimeter of a Triangle"},
    {"Tree5.1", "Tree5Child2", "Circumferences"},
    {"Tree5Child2", "", "Calculating Circumference Using Radius"},
    {"Tree5Child2", "", "Calculating Circumference Using Diameter"},
    {"Tree5Child2", "", "Calculating Diameter Using Radius"},
    {"Tree5Child2", "", "Calculating Radius Using Diameter"},
    {"", "Tree6", "Areas/Volumes"},
    {"Tree6", "Tree6Child", "Areas"},
    {"Tree6Child", "", "Area of a Square/Rectangle"},
    {"Tree6Child", "", "Area of a Circle"},
    {"Tree6Child", "", "Area of a Triangle"},
    {"Tree6Child", "", "Area of a Parallelogram"},
    {"Tree6Child", "", "Area of a Trapezoid"},
    {"Tree6", "Tree6Child2", "Volumes"},
    {"Tree6Child2", "", "Volume of a Box/Cube"},
    {"Tree6Child2", "", "Volume of a Cylinder"},
    {"Tree6Child2", "", "Volume of a Cone"},
    {"Tree6Child2", "", "Volume of a Pyramid"},
    {"Tree6Child2", "", "Volume of a Sphere"},
    {"", "Tree7", "Standard/Metric/Temperature Conversions"},
    {"Tree7", "Tree7Child", "Standard Conversions"},
    {"Tree7Child", "Tree7Child.1", "Lengths"},
    {"Tree7Child.1", "", "Converting Inches To Feet"},
    {"Tree7Child.1", "", "Converting Inches To Yards"},
    {"Tree7Child.1", "", "Converting Inches To Miles"},
    {"Tree7Child.1", "", "Converting Feet To Inches"},
    {"Tree7Child.1", "", "Converting Feet To Yards"},
    {"Tree7Child.1", "", "Converting Feet To Miles"},
    {"Tree7Child.1", "", "Converting Yards To Inches"},
    {"Tree7Child.1", "", "Converting Yards To Feet"},
    {"Tree7Child.1", "", "Converting Yards To Miles"},
    {"Tree7Child.1", "", "Converting Miles To Inches"},
    {"Tree7Child.1", "", "Converting Miles To Feet"},
    {"Tree7Child.1", "", "Converting Miles To Yards"},
    {"Tree7Child", "Tree7Child.2", "Weights"},
    {"Tree7Child.2", "", "Converting Ounces To Pounds"},
    {"Tree7Child.2", "", "Converting Ounces To Tons"},
    {"Tree7Child.2", "", "Converting Pounds To Ounces"},
    {"Tree7Child.2", "", "Converting Pounds To Tons"},
    {"Tree7Child.2", "", "Converting Tons To Ounces"},
    {"Tree7Child.2", "", "Converting Tons To Pounds"},
    {"Tree7Child", "Tree7Child.3", "Standard To Metric Conversions"},
    {"Tree7Child.3", "", "Converting Inches To Meters"},
    {"Tree7Child.3", "", "Converting Feet To Meters"},
    {"Tree7Child.3", "", "Converting Miles To Kilometers"},
    {"Tree7Child.3", "", "Converting Pounds To Grams"},
    {"Tree7Child.3", "", "Converting Ounces To Grams"},
    {"Tree7", "Tree7Child2", "Metric Conversions"},
    {"Tree7Child2", "", "Meter Conversions"},
    {"Tree7Child2", "", "Gram Conversions"},
    {"Tree7Child2", "Tree7Child.4", "Metric To Standard Conversions"},
    {"Tree7Child.4", "", "Converting Meters To Inches"},
    {"Tree7Child.4", "", "Converting Meters To Feet"},
    {"Tree7Child.4", "", "Converting Kilometers To Miles"},
    {"Tree7Child.4", "", "Converting Grams To Ounces"},
    {"Tree7Child.4", "", "Converting Grams To Pounds"},
    {"Tree7", "Tree7Child3", "Temperature Conversions"},
    {"Tree7Child3", "", "Converting Fahrenheit To Celsius"},
    {"Tree7Child3", "", "Converting Celsius To Fahrenheit"},
    {"", "Tree7.1", "Graphing"},
    {"Tree7.1", "", "Plotting A Point"},
    {"Tree7.1", "", "Calculating A Point's Quadrant"},
    {"Tree7.1", "", "Graphing A Line Using Two Points"},
    {"Tree7.1", "", "Graphing A Linear Equation"},
    {"", "Tree7.2", "Miscellaneous Formulas"},
    {"Tree7.2", "", "Work = Rate * Time"},
    {"Tree7.2", "", "Distance = Speed * Time"},
    {"", "Tree8", "Equations/Polynomials"},
    {"Tree8", "", "Solving Equations"},
    {"Tree8", "", "Simplifying Polynomials"},
    {"Tree8", "", "Negative Exponents"},
    {"Tree8", "", "Evaluating Polynomials"},
};

std::vector<std::string> SortedTopics() {
    std::vector<std::string> items;
    for (const CatalogueNode& node : kNodes) {
        if (!node.IsFolder()) items.emplace_back(node.text);
    }
    std::sort(items.begin(), items.end());
    return items;
}

}  // namespace

const std::vector<CatalogueNode>& CatalogueNodes() {
    return kNodes;
}

void BuildTopicTree(TopicTreeSink& TreeView1, bool ResetTopic) {
    TreeView1.Clear();
    if (ResetTopic) TopicId = kNoTopic;
    for (const CatalogueNode& node : kNodes) {
        TreeView1.Add(node.parentKey, node.key, node.text, node.IsFolder() ? "book1" : "book2");
    }
}

const std::vector<std::string>& IndexItems() {
    static const std::vector<std::string> items = SortedTopics();
    return items;
}

int16_t SearchIndex(const std::string& Text) {
    const std::string wanted = LCase(Text);
    const std::vector<std::string>& items = IndexItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (LCase(items[i].substr(0, wanted.size())) == wanted) return static_cast<int16_t>(i);
    }
    return -1;
}

}  // namespace oz
