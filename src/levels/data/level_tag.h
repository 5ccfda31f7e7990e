#pragma once

#include "engine/core/enum.h"

namespace Code {

/// What a picture shows. Tags are stored by number and sent to analytics by name: add to the end, and mend no spelling.
NAMED_ENUM(LevelTag, Cat, Dog, Accessories, Adornment, Alien, Amusements, Animals, Ant, Antiquities, Apple,
           Architecture, Art, Avocado, Baby, BabyStroller, Bag, Ball, Ballerina, Balloon, Banana, Bat, Beach, Beans,
           Bear, Beauty, BeautyMask, Beaver, Bed, Bee, Beetle, BellPepper, Bench, Berry, Beverages, Bicycle, BigCats,
           Bike, Bird_not_used, Birds, Bison, Blueberry, Boat, Book, Books, Bottle, Bowling, Box, Boxing, Boy, Bra,
           Bread, Breakfast, Bridge, Broccoli, Brush, Building, Burger, Butterfly, Cafe, Cake, Camera, Candle, Car,
           Carousel, CarRide, Carrot, Cartoon, Castle, Chair, Cheese, Cheetah, Chef, Cherry, Chicken, Children, Chips,
           Chocolate, Christmas, Cinema, Circus, Citrus, CityThings, Clothes, Cloud, Clown, Coat, Coconut, Coffee, Coin,
           Comb, Computer, Cookie, Cookware, Corn, CountryThings, Couple, Cow, Cowboy, Crab, Cranberry, Cream,
           Creatures, Croissant, Crow, Crown, Crustacean, Cucumber, Cup, Dance, Decorations, Deer, Desert, Dessert,
           Diamond, Dinosaur, Diver, Dolphins, Donkey, Donut, Door, Dragon, DreamCatcher, Dress, Drink, Drum, Duck,
           Eagle, Economy, Eggs, Elephant, Elf, Emoji, Fairy, Family, Farming, FastFood, Figs, Fire, Fireplace, Fish,
           Flamingo, Flashlight, Flowers, Food, FoodStand, Fountain, Fox, Frog, FruitMix, Fruits, Furniture, Gaming,
           Ghost, Giraffe, Girl, Glasses, Globe, Gloves, Gnome, Goat, Grains, Grape, Grill, Guitar, Hairdryer,
           HairStraightener, Halloween, Hammock, Hamster, Hat, Headphones, Heart, Hedgehog, Helicopter, HomeTextile,
           HomeThings, Honey, Horse, Horseshoe, IceCream, Insects, Island, Jam, JellyFish, Kangaroo, Key, KitchenThings,
           Kiwi, Knight, Koala, Lake, Lama, Landscape, Leaf, Lemon, Leopard, Letter, LifestyleThings, Lighthouse,
           Lighting, Lion, Lips, Lipstick, Lollipop, MakeupCompact, Man, Map, MarineMammal, Market, Marshmallow, Mask,
           Meat, Mermaid, Milk, Minerals, Mirror, Mole, Money, Monkey, Moon, Mountains, Mouse, Mu, Mushroom, Music,
           MusicalInstrument, Nature, Nut, Octopus, OfficeThings, OldPeople, Onion, Owl, Paint, Palms, Pancakes, Panda,
           Panther, Parrot, Pasta, Peach, Pear, Penguin, People, Pepper, Perfume, Phone, Photo, Photobooth, Piano, Pie,
           Pig, Pineapple, Pirate, Pizza, Plane, Planet, Plants, PoliceOfficer, Pool, Porrige, Portal, Potato, Potion,
           PowerMeter, Pumpkin, Rabbit, Raccoon, Radio, Rainbow, Raspberry, Recorder, Reptile, Rhino, Ring, Rino, Robot,
           Salad, SandCastle, Sandwich, Santa, Scarecrow, Scarf, Science, Scissors, Sea, Seafood, Seahorse,
           SewingMachine, Shark, Sheep, Shell, Ship, Shirt, Shoes, ShootingGallery, Shovel, Shrimp, Sing, Skateboard,
           Snail, Snake, Snow, SnowGlobe, Snowman, Sock, Sofa, Soup, Spaceship, SpaceThings, Spices, Sport,
           SportsAccessories, Spray, Squirrel, Star, Starfish, Statue, Stones, Strawberry, Stroller, Sun, Sunglasses,
           Superhero, SurfBoard, Sushi, Sweater, Sweets, SwimmingAccessories, Table, Teapot, Technique, Tent, Things,
           Thunder, Tiger, Tomato, Tools, ToyPicker, Toys, TraditionalItem, Train, Training, Transport, Travel, Tree,
           Turntable, Turtle, Tv, Umbrella, Unicorn, Vampire, VegetableMix, Vegetables, Volcano, Waffles, Warrior,
           Watch, WaterAnimals, Waterfall, Watermelon, Weapon, Well, Whale, Window, Wizard, Wolf, Woman, Yoga, Zebra,
           Zombie, Bus, Cher, Crocodile, Horsw, Melon, Pzzwgnbfbm, Rock, Spider, Stairs, Clo, Pizz, Salt, Binoculars,
           Cone, Gazelles, Mustelids, Pillow, Vase, Cabbage, Camel, Capybara, Carriage, City, Crea, Doctor, Fan,
           Firefighter, Flag, Hippopotamus, Lava, Newspaper, Notebook, Playground, River, Road, Rollercoaster,
           SawingThings, ScienceThings, Skates, Stage, Storage, Tableware, Towel, Toy, Carpet, Citre, Na, Nan, Stick,
           Tower, Wand, Bug, Sausages, Shar, Submarine);

}  // namespace Code
