<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Имя продукта</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Марвесто</source>
        <translation>Marvesto</translation>
    </message>
    <message>
        <source>Версия</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Команда Марвесто</source>
        <translation>The Marvesto team</translation>
    </message>
    <message>
        <source>Программа для расчёт параметров вольтметров на PIC16F676/688 версий 4 и 5</source>
        <translation>A program that works out the parameters of PIC16F676/688 voltmeters, firmware 4 and 5</translation>
    </message>
    <message>
        <source>Сайт разработчика</source>
        <translation>Developer&apos;s site</translation>
    </message>
    <message>
        <source>Обратная связь</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>через сайт</source>
        <translation>through the site</translation>
    </message>
</context>
<context>
    <name>TDisplayModelPlot</name>
    <message>
        <source>значение формулы</source>
        <translation>formula value</translation>
    </message>
    <message>
        <source>показание</source>
        <translation>shown</translation>
    </message>
    <message>
        <source>усреднённое</source>
        <translation>averaged</translation>
    </message>
    <message>
        <source>полоса шага ± %1</source>
        <translation>step band ± %1</translation>
    </message>
    <message>
        <source>без скругления</source>
        <translation>without smoothing</translation>
    </message>
    <message>
        <source>перепад больше %1: K %2</source>
        <translation>jump above %1: K %2</translation>
    </message>
    <message>
        <source>мигает</source>
        <translation>blinking</translation>
    </message>
    <message>
        <source>обновления</source>
        <translation>updates</translation>
    </message>
    <message>
        <source>на индикаторе</source>
        <translation>on the display</translation>
    </message>
</context>
<context>
    <name>TDisplayModelWindow</name>
    <message>
        <source>Толстая линия — что покажет индикатор, бледная — он же без скругления, точки — значение формулы для каждого X: промежуток между линиями и есть действие K, K больших перепадов и шага. Тонкая линия — усреднённое значение: показание меняется, лишь когда оно выходит из зелёной полосы шага, а треугольники на оси отмечают обновления, где перепад больше порога и действует K больших перепадов.</source>
        <translation>The thick line is what the display will show, the pale one the same without smoothing, the dots the formula&apos;s value for each X: the gap between the lines is what K, the large-jump K and the step do. The thin line is the averaged value: the reading changes only when it leaves the green band of the step, and the triangles on the axis mark the updates where the jump is above the threshold and the large-jump K acts.</translation>
    </message>
    <message>
        <source>Прошивка 4 показывает значение формулы (точки) на каждом обновлении, без усреднения и шага. Затенены обновления, когда индикатор мигает: показание ниже нижней границы мигания или выше верхней.</source>
        <translation>Firmware 4 shows the formula&apos;s value (the dots) on every update, without averaging or step. The updates on which the display blinks are shaded: the reading is below the lower blink bound or above the upper one.</translation>
    </message>
    <message>
        <source>Как будет показывать</source>
        <translation>How it will display</translation>
    </message>
    <message>
        <source>Прошивка</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Сигнал</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>большой скачок от X0 к X1</source>
        <translation>large step from X0 to X1</translation>
    </message>
    <message>
        <source>малый скачок к X1 (%1 отсчётов, 2 % шкалы)</source>
        <translation>small step to X1 (%1 counts, 2% of the scale)</translation>
    </message>
    <message>
        <source>медленное изменение от X0 к X1 за %1 обновлений</source>
        <translation>slow change from X0 to X1 over %1 updates</translation>
    </message>
    <message>
        <source>только шум у X1</source>
        <translation>noise alone at X1</translation>
    </message>
    <message>
        <source>после %1 обновлений;</source>
        <translation>after %1 updates;</translation>
    </message>
    <message>
        <source>шум ±</source>
        <translation>noise ±</translation>
    </message>
    <message>
        <source>Скругление прошивки 5</source>
        <translation>Smoothing of firmware 5</translation>
    </message>
    <message>
        <source>Прошивка 4 (PIC16F676) не скругляет: ячейки 16–23 блока она не читает.</source>
        <translation>Firmware 4 (PIC16F676) does not smooth: it does not read cells 16–23 of the block.</translation>
    </message>
    <message>
        <source>K больших перепадов: %1 при перепаде больше %2</source>
        <translation>K for large jumps: %1 when the jump is above %2</translation>
    </message>
    <message>
        <source>шаг: %1</source>
        <translation>step: %1</translation>
    </message>
    <message numerus="yes">
        <source>отсчётов X</source>
        <comment>the noise&apos;s unit, after its number</comment>
        <translation>
            <numerusform>count of X</numerusform>
            <numerusform>counts of X</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDividerDialog</name>
    <message>
        <source>Подбор резисторов делителя</source>
        <translation>Divider resistors</translation>
    </message>
    <message>
        <source>Ряд R1 и R2</source>
        <translation>Series of R1 and R2</translation>
    </message>
    <message>
        <source>E12, допуск 5 %</source>
        <translation>E12, tolerance 5%</translation>
    </message>
    <message>
        <source>E24, допуск 5 %</source>
        <translation>E24, tolerance 5%</translation>
    </message>
    <message>
        <source>E96, допуск 1 %</source>
        <translation>E96, tolerance 1%</translation>
    </message>
    <message>
        <source>Части R1</source>
        <translation>Parts of R1</translation>
    </message>
    <message>
        <source>Скопировать в буфер</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Напряжение взято из загруженного блока: его A, B, C при X = 1023 показывают %1 В</source>
        <translation>Voltage taken from the loaded block: its A, B, C show %1 V at X = 1023</translation>
    </message>
    <message>
        <source>Напряжение взято из загруженного блока, но его формула не даёт полной шкалы</source>
        <translation>Voltage taken from the loaded block, but its formula gives no full scale</translation>
    </message>
</context>
</TS>
